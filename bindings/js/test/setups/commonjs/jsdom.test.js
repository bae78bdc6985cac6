/**
 * @jest-environment jsdom
 */
// Jest with jsdom, whose window has no TextEncoder.
const { generate, validate } = require('nadrevo');

test('the package works in a browser environment', () => {
    expect([typeof window.document, typeof TextEncoder]).toEqual(['object', 'undefined']);
    const numbers = generate({ kind: 'resident', count: 100, seed: 3 });
    expect(validate(numbers).every((result) => result.valid)).toBe(true);
    expect(validate('台中市')).toMatchObject({ valid: false, number: '台中市' });
});
