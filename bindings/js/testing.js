// What the test-runner helpers share: each test's seed, from NADREVO_SEED to replay a failure or
// new otherwise, and the line that tells a failed test's seed.
import { seeded } from './nadrevo.js';

// The numbers of a test: from NADREVO_SEED, when it is set, or from a seed of the test's own.
function testNumbers() {
    const given = typeof process === 'object' ? process.env.NADREVO_SEED : undefined;
    if (given === undefined || given === '') return seeded();
    if (!/^\d+$/.test(given))
        throw new RangeError(`NADREVO_SEED must be a whole number, not ${JSON.stringify(given)}`);
    return seeded(BigInt(given));
}

const replayLine = (seed) => `nadrevo: seed ${seed}: replay with NADREVO_SEED=${seed}`;

export { replayLine, testNumbers };
