// The package gives what nadrevo-cli gives, byte for byte, for the same seed and options.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import {
    checkSum,
    complete,
    decode,
    generate,
    generateIter,
    kinds,
    regions,
    validate,
    version,
} from 'nadrevo';

import { cliArguments, jsonLines, runCli } from './cli.js';
import { texts } from './texts.js';

const runs = [
    { kind: 'national', region: 'B', sex: 'male', seed: 1000000000, count: 3 },
    { kind: 'national', seed: 7, count: 2000 },
    // More than cross into the module at a time.
    { kind: 'national', seed: 8, count: 10000 },
    { kind: 'national', region: 'issued', sex: 'female', seed: 0, count: 2000, unique: true },
    { kind: 'national', region: '金門縣(W)', seed: 4294967295, count: 500 },
    { kind: 'national', region: 21, seed: 42, count: 500 },
    { kind: 'resident', seed: 5, count: 2000 },
    { kind: 'resident', region: 'all', sex: 'female', category: 'foreign', seed: 9, count: 2000 },
    {
        kind: 'resident',
        region: 'Z',
        sex: 'male',
        category: '8',
        seed: 3,
        count: 500,
        unique: true,
    },
    { kind: 'resident-old', seed: 5, count: 2000 },
    { kind: 'resident-old', sex: 'male', region: 'any', seed: 11, count: 500, unique: true },
    { kind: 'business', seed: 5, count: 2000 },
    { kind: 'business', rule: 'current', seed: 12, count: 2000, unique: true },
    { kind: 'certificate', seed: 5, count: 2000 },
    { kind: 'certificate', seed: 1, count: 500, unique: true },
    { kind: 'mobile-barcode', seed: 5, count: 2000 },
    { kind: 'mobile-barcode', seed: 2, count: 500, unique: true },
    { kind: 'donation-code', seed: 5, count: 2000 },
    { kind: 'donation-code', seed: 3, count: 500, unique: true },
    { kind: 'national', invalid: 'check-digit', seed: 3, count: 500 },
    { kind: 'resident', category: 'foreign', invalid: 'any', seed: 4, count: 500 },
    { kind: 'resident-old', invalid: 'character', seed: 5, count: 500 },
    { kind: 'business', rule: 'current', invalid: 'any', seed: 6, count: 500 },
    { kind: 'certificate', invalid: 'length', seed: 7, count: 500 },
    { kind: 'mobile-barcode', invalid: 'character', seed: 8, count: 500 },
    { kind: 'donation-code', invalid: 'any', seed: 9, count: 500 },
];

test('the first national number for region B, male and seed 1000000000 is B131459231', () => {
    assert.deepEqual(generate({ kind: 'national', region: 'B', sex: 'male', seed: 1000000000 }), [
        'B131459231',
    ]);
});

test("generate gives nadrevo-cli generate's numbers, as an array and iterated", () => {
    for (const options of runs) {
        const cli = runCli(['generate', ...cliArguments(options)]);
        assert.equal(cli.status, 0, cli.err);
        assert.equal(
            generate(options)
                .map((number) => `${number}\n`)
                .join(''),
            cli.out,
            JSON.stringify(options),
        );
        assert.deepEqual([...generateIter(options)], generate(options), JSON.stringify(options));
        assert.deepEqual([...generate({ ...options, iterate: true })], generate(options));
    }
});

// A record as JSON has it: an invalid one makes its message when it is read, as JSON.stringify
// reads it.
const asJson = (records) => JSON.parse(JSON.stringify(records));

// Each result equals nadrevo-cli's record of its line; for a text it cannot show back, which it
// writes escaped and names on the error stream too, all but the texts.
function assertAgrees(results, cli, command, what) {
    const records = jsonLines(cli.out);
    const hidden = cli.err.split('\n').filter(Boolean);
    assert.equal(records.length, results.length);
    for (const [index, result] of results.entries()) {
        const { line, ...record } = records[index];
        // Only a line of standard input has a number.
        assert.equal(line, what === 'line' ? index + 1 : undefined);
        const named = `nadrevo-cli: ${command}: ${what} ${index + 1} `;
        if (hidden[0]?.startsWith(named)) {
            assert.equal(hidden.shift(), named + result.message);
            const { number, input, ...told } = record;
            const { number: given, input: typed, ...judged } = asJson(result);
            assert.deepEqual(told, judged);
        } else {
            assert.deepEqual(asJson(result), record);
        }
    }
    assert.deepEqual(hidden, []);
}

test("validate gives nadrevo-cli validate's JSON lines, one text or a list", () => {
    const results = validate(texts);
    assert.deepEqual(asJson(texts.map((text) => validate(text))), asJson(results));
    const input = texts.map((text) => `${text}\n`).join('');
    assertAgrees(results, runCli(['validate', '--format', 'jsonl'], input), 'validate', 'line');
    // More texts than cross into the module at a time.
    const many = Array.from({ length: 10000 }, (_, i) => texts[i % texts.length]);
    assert.deepEqual(asJson(validate(many)), asJson(many.map((_, i) => results[i % texts.length])));
});

test('validate cleans as nadrevo-cli validate --clean does, with the text as typed beside', () => {
    // A CR before a line's LF is the line end's to nadrevo-cli, gone before it cleans the line.
    const lines = texts.filter((text) => !text.endsWith('\r'));
    const input = lines.map((text) => `${text}\n`).join('');
    const cli = runCli(['validate', '--clean', '--format', 'jsonl'], input);
    assertAgrees(validate(lines, { clean: true }), cli, 'validate', 'line');
    assert.deepEqual(
        asJson(texts.map((text) => validate(text, { clean: true }))),
        asJson(validate(texts, { clean: true })),
    );
});

test('complete gives the numbers nadrevo-cli complete prints, or its reason for none', () => {
    const partials = [
        'A12345678',
        ' 0459525 ',
        '0459527',
        'F98123456',
        'AA0000000',
        'a1234567',
        'A1234',
        '',
        'AB123456789012',
        '001',
        '\u3000B13145923',
        'A12\x1b45678',
    ];
    const cli = runCli(['complete'], partials.map((text) => `${text}\n`).join(''));
    const printed = cli.out.split('\n').filter(Boolean);
    const refused = cli.err.split('\n').filter(Boolean);
    for (const [index, partial] of partials.entries()) {
        const done = complete(partial);
        if (done.numbers.length > 0) {
            assert.equal(done.message, null);
            assert.deepEqual(printed.splice(0, done.numbers.length), done.numbers, partial);
        } else {
            const line = refused.shift();
            assert.ok(line.startsWith(`nadrevo-cli: complete: line ${index + 1} `), line);
            assert.ok(line.endsWith(` ${done.message}`), `${line} / ${done.message}`);
        }
    }
    assert.deepEqual([printed, refused], [[], []]);
});

test('validate accepts only the kinds asked for, as nadrevo-cli validate --kind does', () => {
    for (const accepted of [['resident', 'resident-old'], ['business'], ['national']]) {
        const cli = runCli([
            'validate',
            '--format',
            'jsonl',
            ...accepted.flatMap((kind) => ['--kind', kind]),
            'A800000014',
            'AA00000009',
            'A123456789',
            '04595252',
            '12',
        ]);
        const records = validate(['A800000014', 'AA00000009', 'A123456789', '04595252', '12'], {
            kinds: accepted,
        });
        assert.deepEqual(asJson(records), jsonLines(cli.out));
    }
});

test("decode gives nadrevo-cli decode's JSON lines", () => {
    // An argument cannot hold a NUL byte.
    const given = texts.filter((text) => !text.includes('\x00'));
    assertAgrees(
        given.map((text) => decode(text)),
        runCli(['decode', '--format', 'jsonl', ...given]),
        'decode',
        'argument',
    );
});

// The sum the explanation shows: its terms add up to it, and it passes where validate finds the
// check digit right, for numbers of every kind with one, their check digits right and wrong.
test('checkSum passes exactly where validate finds the check digit right', () => {
    for (const { name } of kinds()) {
        const valid = generate({ kind: name, count: 100, seed: 3 });
        if (!checkSum(valid[0])) {
            // A kind without a check digit: none to make wrong either.
            assert.throws(() => generate({ kind: name, invalid: 'check-digit' }), name);
            assert.ok(
                valid.every((number) => checkSum(number) === null),
                name,
            );
            continue;
        }
        const wrong = generate({ kind: name, count: 100, seed: 3, invalid: 'check-digit' });
        for (const number of [...valid, ...wrong]) {
            const sum = checkSum(number);
            const counted = sum.terms.reduce((total, term) => total + term.counted, 0);
            assert.equal(counted, sum.sum, number);
            const divisible = [sum.sum, sum.other_sum].some(
                (each) => each !== null && each % sum.divisor === 0,
            );
            assert.equal(divisible, validate(number).valid, number);
            assert.equal(sum.passes, validate(number).valid, number);
        }
    }
    assert.equal(checkSum('A12'), null);
});

test('kinds and regions list what nadrevo-cli kinds and regions list', () => {
    const listed = kinds()
        .map(({ name, summary }) => `${name.padEnd(16)}${summary}\n`)
        .join('');
    assert.equal(listed, runCli(['kinds']).out);
    const rows = runCli(['regions'])
        .out.split('\n')
        .slice(1, -1)
        .map((line) => {
            const [position, letter, code, issued, ...region] = line.trim().split(/\s+/);
            return {
                position: position === '-' ? null : Number(position),
                letter,
                code: Number(code),
                issued: issued === 'yes',
                region: region.join(' '),
            };
        });
    assert.deepEqual(
        regions().map(({ today, ...row }) => row),
        rows,
    );
    // Each place's name today, as nadrevo-cli decode names the region of a number of its letter.
    const letters = regions().map(({ letter }) => `${letter}123456789`);
    const named = runCli(['decode', ...letters]).out.match(/^ {2}region +(.*)$/gm);
    assert.deepEqual(
        regions().map(({ today }) => today),
        named.map((line) => line.replace(/^ {2}region +/, '')),
    );
});

test("version is the package's, and that of nadrevo-cli with its patch level", () => {
    const installed = createRequire(import.meta.url)('nadrevo/package.json');
    assert.equal(version, installed.version);
    assert.equal(`nadrevo-cli ${version}\n`.replace(/\.0\n$/, '\n'), runCli(['--version']).out);
});
