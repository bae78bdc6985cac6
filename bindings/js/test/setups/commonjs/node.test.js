// Jest as it comes: CommonJS, in node's environment.
const { generateOne, validate } = require('nadrevo');
const { seededTest } = require('nadrevo/jest');

test('the package loads with require and gives its numbers', () => {
    expect(generateOne({ kind: 'national', region: 'B', sex: 'male', seed: 1000000000 })).toBe(
        'B131459231',
    );
    expect(validate('A123456788')).toMatchObject({ valid: false, reason: 'check-digit' });
});

test(
    'a seeded test draws valid numbers of its own',
    seededTest((nadrevo) => {
        expect(Number.isInteger(nadrevo.seed)).toBe(true);
        expect(validate(nadrevo.generateOne({ kind: 'resident' })).valid).toBe(true);
    }),
);
