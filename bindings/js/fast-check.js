// Arbitraries of fast-check for numbers of every kind. Each draws an index and gives the number at
// it, so that a failing example shrinks toward the kind's first numbers and replays from
// fast-check's own seed.
import fc from 'fast-check';
import { capacity, numberAt } from './nadrevo.js';

// Valid numbers of the kind, with the options generate takes; options that allow no numbers are
// the library's error at once.
function number(options = {}) {
    const count = capacity(options);
    return fc.bigInt(0n, BigInt(count - 1)).map((index) => numberAt(options, Number(index)));
}

// Numbers of the kind, with its options, that validation rejects for the reason (check-digit,
// length, character, or any of them) and that no kind accepts.
function invalidNumber({ reason = 'any', ...options } = {}) {
    return number({ ...options, invalid: reason });
}

export { invalidNumber, number };
