// Vitest's test with a fixture, nadrevo: the calls that draw, from a seed of the test's own that a
// failing test prints, or from NADREVO_SEED to replay it.
import { test as vitestTest } from 'vitest';
import { replayLine, testNumbers } from './testing.js';

const test = vitestTest.extend({
    nadrevo: async ({ onTestFailed }, use) => {
        const numbers = testNumbers();
        onTestFailed(() => console.error(replayLine(numbers.seed)));
        await use(numbers);
    },
});

export { test, test as it };
