// Random texts, sizes and options fed to the package: no call throws where the README promises a
// result, a refused call throws a TypeError or a RangeError, and the package works after it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import fc from 'fast-check';
import {
    complete,
    decode,
    generate,
    generateIter,
    generateOne,
    kinds,
    numberAt,
    validate,
} from 'nadrevo';
import { invalidNumber, number } from 'nadrevo/fast-check';

const kindNames = kinds().map(({ name }) => name);

// What the package still does after any refusal.
function stillWorks() {
    assert.equal(kinds().length, 7);
    assert.equal(validate('A123456789').valid, true);
    assert.deepEqual(generate({ region: 'B', sex: 'male', seed: 1000000000 }), ['B131459231']);
}

// A refusal: an option's error, never the module's.
function refused(error) {
    assert.ok(error instanceof TypeError || error instanceof RangeError, String(error));
    assert.doesNotMatch(error.message, /memory access|unreachable|Aborted/);
}

const texts = fc.oneof(
    fc.string({ unit: 'binary', maxLength: 40 }),
    fc.string({ unit: 'grapheme', maxLength: 40 }),
    fc.stringMatching(/^[ A-Za-z0-9\-]{0,20}$/),
    fc.constantFrom(...generate({ kind: 'resident', count: 20, seed: 5 })),
    fc.anything(),
);
const optionValues = fc.oneof(
    fc.constantFrom(...kindNames, 'any', 'all', 'issued', 'male', 'current', 'both', 'legacy'),
    fc.constantFrom('check-digit', 'length', 'character', '台中市(B)', 'foreign', 'B\0junk'),
    fc.string({ maxLength: 8 }),
    fc.integer({ min: -3, max: 30 }),
    fc.anything(),
);
const someOptions = (names) =>
    fc.dictionary(fc.oneof(fc.constantFrom(...names), fc.string({ maxLength: 6 })), optionValues, {
        maxKeys: 4,
    });

test('validate, decode and complete give a result for every text and value', () => {
    fc.assert(
        fc.property(fc.array(texts, { maxLength: 30 }), (values) => {
            const results = validate(values);
            assert.equal(results.length, values.length);
            values.forEach((value, i) => {
                // Alone, an array is a list.
                if (!Array.isArray(value)) assert.deepEqual(validate(value), results[i]);
                assert.equal(typeof results[i].valid, 'boolean');
                assert.equal(results[i].valid, results[i].message === null);
                if (typeof value !== 'string') return;
                assert.equal(decode(value).valid, results[i].valid);
                assert.ok(Array.isArray(complete(value).numbers));
            });
        }),
    );
});

test('random options are numbers or a refusal, and the package works after a refusal', () => {
    const generateNames = ['kind', 'count', 'seed', 'unique', 'invalid', 'region', 'sex', 'rule'];
    fc.assert(
        fc.property(someOptions([...generateNames, 'category', 'iterate']), (options) => {
            try {
                const drawn = generateOne({ ...options, count: undefined, iterate: undefined });
                assert.equal(typeof drawn, 'string');
            } catch (error) {
                refused(error);
                stillWorks();
            }
        }),
        { numRuns: 300 },
    );
    fc.assert(
        fc.property(texts, someOptions(['kinds', 'rule', 'clean']), (text, options) => {
            try {
                validate(text, options);
            } catch (error) {
                refused(error);
                stillWorks();
            }
        }),
        { numRuns: 300 },
    );
});

test('a list too large for the module is a RangeError, and the package works after it', () => {
    const big = 'A'.repeat(2e8);
    assert.throws(() => validate([big, big, big, big]), {
        constructor: RangeError,
        message: /out of memory: \d+ bytes are more than the module can hold/,
    });
    stillWorks();
});

test('iterators end, break out of for...of and are dropped without holding the module', () => {
    for (let i = 0; i < 20000; ++i) {
        for (const drawn of generateIter({ count: 100, unique: true, kind: 'business' })) {
            if (drawn) break;
        }
        generateIter({ count: 1e9 });
        [...generateIter({ count: 2 })];
    }
    stillWorks();
});

test('arbitraries give numbers of their kind, and a failing example shrinks to the first', () => {
    fc.assert(
        fc.property(number({ kind: 'business', rule: 'current' }), (drawn) => {
            assert.equal(validate(drawn, { kinds: ['business'] }).valid, true);
        }),
    );
    const failing = { kind: 'national', invalid: 'check-digit' };
    const run = fc.check(
        fc.property(invalidNumber({ kind: 'national', reason: 'check-digit' }), (drawn) => {
            assert.equal(validate(drawn).reason, 'check-digit');
            return !/^[A-M]/.test(drawn);
        }),
        { seed: 42 },
    );
    assert.equal(run.failed, true);
    assert.ok(run.numShrinks > 0);
    assert.deepEqual(run.counterexample, [numberAt(failing, 0)]);
    assert.throws(() => invalidNumber({ kind: 'certificate', reason: 'check-digit' }), RangeError);
});
