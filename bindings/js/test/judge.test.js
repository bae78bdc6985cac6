// An outside judge: taiwan-id-validator accepts every number generated, under its default rule.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { generate, generateIter, validate } from 'nadrevo';
import * as judge from 'taiwan-id-validator';

// The category of a valid national or resident number.
function category(number) {
    const result = judge.validateIdCardNumber(number);
    return result.valid ? result.category : '';
}

const judges = {
    national: (number) => category(number) === 'NATIONAL_ID',
    resident: (number) => /^UI_NUMBER_(?!LEGACY)/.test(category(number)),
    'resident-old': (number) => category(number) === 'UI_NUMBER_LEGACY',
    business: judge.isBan,
    certificate: judge.isCdcNumber,
    'mobile-barcode': judge.isMobileBarcode,
    'donation-code': judge.isDonateCode,
};

const runs = [
    ...Object.keys(judges).map((kind) => ({ kind })),
    { kind: 'national', region: 'all' },
    { kind: 'resident', region: 'all', category: 'mainland-china' },
    { kind: 'resident-old', region: 'all', sex: 'female' },
    { kind: 'business', rule: 'current' },
];

test('taiwan-id-validator accepts every generated number as its kind', () => {
    for (const options of runs) {
        const accepts = judges[options.kind];
        for (const number of generateIter({ ...options, count: 50000, seed: 2026 }))
            assert.ok(accepts(number), `${number} (${JSON.stringify(options)})`);
    }
});

test("the business rules agree with taiwan-id-validator's current and legacy rules", () => {
    const numbers = [...generateIter({ kind: 'business', rule: 'current', count: 20000, seed: 7 })];
    const judged = (rule) => validate(numbers, { kinds: ['business'], rule }).map((r) => r.valid);
    assert.deepEqual(
        judged('current'),
        numbers.map((number) => judge.isBan(number)),
    );
    const legacy = numbers.map((number) => judge.isBan(number, { applyOldRules: true }));
    assert.deepEqual(judged('legacy'), legacy);
    assert.deepEqual(judged('both'), legacy);
    assert.ok(legacy.includes(false) && legacy.includes(true));
});

test('numbers made to fail are refused for the reason asked, and by taiwan-id-validator', () => {
    for (const kind of Object.keys(judges)) {
        for (const reason of ['check-digit', 'length', 'character']) {
            if (
                reason === 'check-digit' &&
                !['national', 'resident', 'resident-old', 'business'].includes(kind)
            )
                continue;
            const numbers = generate({ kind, invalid: reason, count: 2000, seed: 11 });
            for (const [i, result] of validate(numbers).entries()) {
                assert.equal(result.reason, reason, `${numbers[i]} (${kind}, ${reason})`);
                assert.ok(!judges[kind](numbers[i]), `${numbers[i]} (${kind}, ${reason})`);
            }
        }
    }
});
