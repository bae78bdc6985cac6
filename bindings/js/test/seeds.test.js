// Seeds: any whole number, folded into the library's 32 bits; a rng's next number; or, given
// neither, the next of a stream whose start seed() reports and sets.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { generate, generateIter, generateOne, seed, seeded } from 'nadrevo';

const national = (options) => generate({ count: 5, ...options });

test('a seed beyond 32 bits is its remainder after division by 2^32', () => {
    const cases = [
        [2 ** 32 + 5, 5],
        [-1, 2 ** 32 - 1],
        [Number.MAX_SAFE_INTEGER, 2 ** 32 - 1],
        [2n ** 40n + 7n, 7],
        [-(2n ** 33n), 0],
    ];
    for (const [given, folded] of cases)
        assert.deepEqual(national({ seed: given }), national({ seed: folded }), String(given));
});

test("a rng's next number from 0 up to 1 is spread over the seeds", () => {
    const draws = [0.5, 0, 0.999999999999];
    const rng = () => draws.shift();
    assert.deepEqual(national({ rng }), national({ seed: 2 ** 31 }));
    assert.equal(generateOne({ rng }), generateOne({ seed: 0 }));
    assert.deepEqual([...generateIter({ count: 5, rng })], national({ seed: 2 ** 32 - 1 }));
});

test('calls without a seed replay from the start seed() reports, and seeded() has its own', () => {
    const start = seed();
    assert.ok(Number.isInteger(start) && start >= 0 && start < 2 ** 32);
    const calls = () => [generateOne(), generate({ count: 3, kind: 'business' }), generateOne()];
    seed(start);
    const first = calls();
    assert.notEqual(first[0], first[2]);
    seed(start);
    assert.deepEqual(calls(), first);
    assert.equal(seed(2 ** 32 + 9), 9);

    const own = seeded(start);
    assert.equal(own.seed, start);
    assert.deepEqual(
        [own.generateOne(), own.generate({ count: 3, kind: 'business' }), own.generateOne()],
        first,
    );
    assert.equal(seeded(12).generateOne({ seed: 1 }), generateOne({ seed: 1 }));
    assert.ok(Number.isInteger(seeded().seed));
});

test('generateOne gives the first number generate gives for the same options', () => {
    const options = { kind: 'resident', category: 'foreign', region: 'all', seed: 77 };
    assert.equal(generateOne(options), generate(options)[0]);
    assert.equal(
        generateOne({ kind: 'national', region: 'B', sex: 'male', seed: 1000000000 }),
        'B131459231',
    );
});
