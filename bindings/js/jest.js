// A test body for Jest, or any runner, given the calls that draw, from a seed of the test's own
// that a failure's message then tells, or from NADREVO_SEED to replay it.
import { replayLine, testNumbers } from './testing.js';

// The error with the seed that made it told at the end of its message, where every runner shows
// it.
function withSeed(error, seed) {
    const line = replayLine(seed);
    if (error instanceof Error) {
        const { message } = error;
        error.message = `${message}\n\n${line}`;
        if (typeof error.stack === 'string' && error.stack.includes(message))
            error.stack = error.stack.replace(message, error.message);
    } else {
        console.error(line);
    }
    return error;
}

// The test function for body, which takes the numbers; none for the runner, which Jest would
// otherwise take for a done callback.
function seededTest(body) {
    return () => {
        const numbers = testNumbers();
        const failed = (error) => {
            throw withSeed(error, numbers.seed);
        };
        let result;
        try {
            result = body(numbers);
        } catch (error) {
            failed(error);
        }
        return typeof result?.then === 'function' ? result.then(undefined, failed) : result;
    };
}

export { seededTest };
