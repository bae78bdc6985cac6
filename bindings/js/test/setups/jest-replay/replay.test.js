// Fails on purpose, with the number it drew in its message: run by setups.test.js.
const { seededTest } = require('nadrevo/jest');

test(
    'a failing seeded test',
    seededTest((nadrevo) => {
        expect(nadrevo.generateOne({ kind: 'business' })).toBe('a number no kind has');
    }),
);
