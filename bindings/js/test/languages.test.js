// Messages and phrases in each language, as nadrevo-cli gives them, and decoded facts as the codes
// generate takes.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { checkRecord, complete, decode, generate, person, validate } from 'nadrevo';

import { jsonLines, runCli } from './cli.js';

// The tables of faults, and of people's refusals and records' disagreements, that the library's
// and the other front ends' tests hold too.
const table = (name) => JSON.parse(readFileSync(new URL(name, import.meta.url), 'utf8'));
const faults = table('./FaultMessages.json');
const recordProblems = table('./RecordMessages.json');

test('every fault of the table in each language', () => {
    for (const lang of ['en', 'zh-TW'])
        for (const fault of faults) {
            const options = { lang, ...(fault.kinds ? { kinds: fault.kinds } : {}) };
            if (fault.call === 'generate') {
                assert.throws(() => generate({ ...fault.options, lang }), {
                    message: `generate: ${fault[lang]}`,
                });
                continue;
            }
            if (fault.call === 'complete') {
                assert.equal(complete(fault.text, { lang }).message, fault[lang], fault.text);
                continue;
            }
            const judged = validate(fault.text, options);
            assert.deepEqual([judged.reason, judged.message], [fault.reason, fault[lang]]);
            assert.equal(validate([fault.text], options)[0].message, fault[lang]);
        }
});

test("the Chinese messages and decoded phrases are nadrevo-cli's", () => {
    const cli = (...args) => jsonLines(runCli(['--lang', 'zh-TW', ...args]).out);
    assert.equal(
        validate('A123456788', { lang: 'zh-TW' }).message,
        cli('validate', '--format', 'jsonl', 'A123456788')[0].message,
    );
    const texts = ['LC12345678', 'A912345674', 'Q991970866', 'FB12345678', '04595252', 'a1234'];
    assert.deepEqual(
        texts.map((text) => decode(text, { lang: 'zh-TW' })),
        cli('decode', '--format', 'jsonl', ...texts),
    );
});

test('decoded facts are the codes generate takes', () => {
    for (const category of [
        'foreign',
        'unregistered-national',
        'hong-kong-macao',
        'mainland-china',
    ])
        for (const sex of ['male', 'female']) {
            const [number] = generate({ kind: 'resident', category, sex, seed: 5 });
            const decoded = decode(number, { lang: 'zh-TW' });
            assert.deepEqual([decoded.category_code, decoded.sex_code], [category, sex], number);
        }
    const merged = decode('LC12345678', { lang: 'zh-TW' });
    assert.deepEqual(
        [merged.region_today, merged.region_today_letter],
        ['臺中市（2010 年前為臺中縣）', 'B'],
    );
    const [again] = generate({ kind: 'resident-old', region: merged.region_today_letter, seed: 1 });
    assert.equal(decode(again).region_today_letter, 'B');
});

test('a refusal in Chinese, and no other language', () => {
    assert.throws(() => generate({ kind: 'business', sex: 'male', lang: 'zh-TW' }), {
        name: 'TypeError',
        message: 'generate: 營利事業統一編號不適用「sex」',
    });
    for (const call of [
        () => validate('A1', { lang: 'fr' }),
        () => decode('A1', { lang: 'zh' }),
        () => complete('A1', { lang: 'zh-Hant' }),
        () => generate({ lang: 'de' }),
    ])
        assert.throws(call, { name: 'RangeError', message: /lang must be 'en' or 'zh-TW'/ });
});

test("people's refusals and records' disagreements of the table in each language", () => {
    for (const lang of ['en', 'zh-TW'])
        for (const problem of recordProblems) {
            if (problem.call === 'person') {
                // The options as JavaScript spells them; the messages name them so, undashed.
                const options = Object.fromEntries(
                    Object.entries(problem.options).map(([name, value]) => [
                        name === 'as-of' ? 'asOf' : name,
                        value,
                    ]),
                );
                assert.throws(() => person({ ...options, lang }), {
                    name: 'RangeError',
                    message: `person: ${problem[lang].replaceAll('--', '')}`,
                });
                continue;
            }
            assert.deepEqual(checkRecord(problem.record, { lang }), [
                { field: problem.field, reason: problem.reason, message: problem[lang] },
            ]);
        }
    assert.throws(() => checkRecord({}, { lang: 'zh' }), { name: 'RangeError' });
});
