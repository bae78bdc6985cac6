// Vitest, with the package's fixture and fast-check's arbitraries.
import fc from 'fast-check';
import { expect } from 'vitest';
import { validate } from 'nadrevo';
import { invalidNumber, number } from 'nadrevo/fast-check';
import { test } from 'nadrevo/vitest';

test('the fixture draws valid numbers from its seed', ({ nadrevo }) => {
    expect(Number.isInteger(nadrevo.seed)).toBe(true);
    expect(
        validate(nadrevo.generate({ kind: 'donation-code', count: 10 })).map((r) => r.valid),
    ).toEqual(Array(10).fill(true));
});

test('arbitraries give valid and invalid numbers', () => {
    fc.assert(fc.property(number({ kind: 'business', rule: 'current' }), (n) => validate(n).valid));
    fc.assert(
        fc.property(invalidNumber({ kind: 'resident', reason: 'check-digit' }), (n) => {
            expect(validate(n).reason).toBe('check-digit');
        }),
    );
});
