// Fails on purpose, with the number it drew in its message: run by setups.test.js.
import { expect } from 'vitest';
import { test } from 'nadrevo/vitest';

test('a failing test with the fixture', ({ nadrevo }) => {
    expect(nadrevo.generateOne({ kind: 'certificate' })).toBe('a number no kind has');
});
