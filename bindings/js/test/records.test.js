// People and companies: what nadrevo-cli gives for a seed, and the check of a record.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { checkRecord, company, person } from 'nadrevo';
import * as judge from 'taiwan-id-validator';
import { cliArguments, jsonLines, runCli } from './cli.js';

test('the same seed gives the people and companies nadrevo-cli gives', () => {
    const runs = [
        ['person', {}, {}],
        ['person', { region: 'L', sex: 'female', born: '1990-01-01..2015-12-31' }, {}],
        ['person', { kind: 'resident', address: 'anywhere' }, {}],
        ['person', { age: '20-30', asOf: '2025-01-01' }, { age: '20-30', 'as-of': '2025-01-01' }],
        ['company', { rule: 'current-only' }, {}],
    ];
    for (const [command, options, cliOptions] of runs) {
        const made = (command === 'person' ? person : company)({ count: 300, seed: 7, ...options });
        const printed = runCli([
            command,
            ...['--count', '300', '--seed', '7', '--format', 'jsonl'],
            ...cliArguments(Object.keys(cliOptions).length ? cliOptions : options),
        ]);
        assert.equal(printed.status, 0, printed.err);
        assert.deepEqual(made, jsonLines(printed.out), `${command} ${JSON.stringify(options)}`);
        for (const record of made) assert.deepEqual(checkRecord(record), []);
    }
});

test("taiwan-id-validator takes every person's and company's number", () => {
    const national = (number) => judge.validateIdCardNumber(number).category === 'NATIONAL_ID';
    for (const { number } of person({ count: 2000, seed: 11, born: '1912-01-01..2030-12-31' }))
        assert.ok(national(number), number);
    for (const { number } of person({ count: 500, seed: 12, kind: 'resident' }))
        assert.ok(judge.validateIdCardNumber(number).valid, number);
    for (const { number } of company({ count: 500, seed: 13 }))
        assert.ok(judge.isBan(number), number);
});

test('a field changed is the disagreement nadrevo-cli reports', () => {
    const [someone] = person({ seed: 3 });
    const changed = { ...someone, sex: someone.sex === 'male' ? 'female' : 'male' };
    const found = checkRecord(changed);
    assert.deepEqual(
        found.map(({ field, reason }) => [field, reason]),
        [['sex', 'sex']],
    );
    const reported = jsonLines(runCli(['check', '--format', 'jsonl'], JSON.stringify(changed)).out);
    assert.equal(reported[0].message, found[0].message);
});

test('options that allow no one are refused with the library message', () => {
    assert.throws(() => person({ rule: 'current' }), TypeError);
    assert.throws(() => person({ kind: 'business' }), /national or resident/);
    assert.throws(() => person({ age: '20-30' }), /age and as-of go together/);
    assert.throws(() => person({ region: 'S', born: '2011-01-01..2012-01-01' }), /none of the/);
    assert.throws(() => company({ sex: 'male' }), TypeError);
    assert.throws(() => company({ rule: 'legacy', count: 0 }), RangeError);
    assert.throws(() => checkRecord(null), TypeError);
});
