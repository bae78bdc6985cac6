import assert from 'node:assert/strict';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { open, originNames, testBrowser } from './browser.mjs';
import { cliOutput, runCli } from './cli.mjs';
import { downloadThrough, paste } from './ui.mjs';

// Valid numbers of every kind, near misses, and texts meant to break a page or a terminal.
const lines = [
    'A123456789',
    '  B131459231\t',
    '\u3000A123456789\u3000',
    'A123456788',
    'A800000014',
    'AC12345679',
    '04595252',
    '04595253',
    'TP03000001234567',
    '/ABC+-.1',
    '1234567',
    '',
    'hello',
    '<img src=x onerror="document.title=1">',
    '"A1234,56789"',
    'A12345678\u0007',
    'x'.repeat(300),
    '\u202eA123456789',
    'Ａ１２３４５６７８９',
    'a123456789',
    'A1234\t56789',
    'A1\u0000',
    '台中市',
];

// The CLI's verdicts on the same lines: its JSON lines, and the lines it names on its error
// stream instead of showing them back.
function cliJudges(args = []) {
    const run = runCli(['validate', '--format', 'jsonl', ...args], lines.join('\n') + '\n');
    const hidden = [...run.stderr.matchAll(/第 (\d+) 行/g)].map((match) => Number(match[1]));
    return {
        jsonLines: run.stdout,
        hidden,
        valid: run.stdout.split('\n').filter((line) => line.includes('"valid":true')).length,
    };
}

function tableRows(page) {
    return page.$$eval('#check-results tbody tr', (rows) =>
        rows.map((row) =>
            [...row.cells].map((cell) => ({ text: cell.textContent, kind: cell.className })),
        ),
    );
}

const shared = testBrowser();

for (const [at, name] of originNames.entries()) {
    describe(`check, from ${name}`, () => {
        it('judges a pasted list as the CLI does, as typed and cleaned, showing no hostile text back', () =>
            shared.withPage(shared.places[at], {}, async (page) => {
                await open(page, shared.places[at].address);
                await paste(page, '#check-input', lines.join('\n') + '\n');
                await page.waitForFunction(
                    (count) =>
                        document.querySelectorAll('#check-results tbody tr').length === count,
                    {},
                    lines.length,
                );
                // Cleaned first, as the page does unless told not to, then as typed.
                for (const args of [['--clean'], []]) {
                    if (!args.length) await page.click('#clean');
                    const cli = cliJudges(args);
                    await page.waitForFunction(
                        (valid) =>
                            document.querySelectorAll('#check-results td.valid').length === valid,
                        {},
                        cli.valid,
                    );
                    const rows = await tableRows(page);
                    assert.deepEqual(
                        rows.flatMap((cells, at) => (cells[1].kind === 'hidden' ? [at + 1] : [])),
                        cli.hidden,
                    );
                    assert.equal(await page.$('#check-results img'), null);
                    const folder = mkdtempSync(join(tmpdir(), 'nadrevo-check-'));
                    const { bytes } = await downloadThrough(page, '#download-check', folder);
                    assert.equal(bytes.toString(), cli.jsonLines, args.join(' '));
                }
            }));
    });
}

describe('check, its choices', () => {
    const where = () => shared.places[0];

    it('judges as the user types, and with the kinds chosen as the CLI with --kind', () =>
        shared.withPage(where(), {}, async (page) => {
            await open(page, where().address);
            const verdict = () =>
                page.$eval(
                    '#check-results tbody tr:last-child td:nth-child(3)',
                    (cell) => cell.className,
                );
            await page.type('#check-input', 'A12345678');
            await page.waitForSelector('#check-results tbody tr');
            assert.equal(await verdict(), 'invalid');
            await page.type('#check-input', '9');
            await page.waitForFunction(() => document.querySelector('#check-results td.valid'));

            await page.click('#check-input', { count: 3 });
            await page.keyboard.press('Backspace');
            await paste(page, '#check-input', lines.join('\n'));
            for (const kind of [
                'resident',
                'resident-old',
                'certificate',
                'mobile-barcode',
                'donation-code',
            ])
                await page.click(`#check-kinds input[value="${kind}"]`);
            const cli = cliJudges(['--clean', '--kind', 'national', '--kind', 'business']);
            await page.waitForFunction(
                (valid) => document.querySelectorAll('#check-results td.valid').length === valid,
                {},
                cli.valid,
            );
            const folder = mkdtempSync(join(tmpdir(), 'nadrevo-check-'));
            const { bytes } = await downloadThrough(page, '#download-check', folder);
            assert.equal(bytes.toString(), cli.jsonLines);

            await page.click('#check-kinds input[value="national"]');
            await page.click('#check-kinds input[value="business"]');
            await page.waitForFunction(
                () => document.querySelectorAll('#check-results tbody tr').length === 0,
            );
            assert.notEqual(
                await page.$eval('#check-summary', (summary) => summary.textContent),
                '',
            );
        }));
});

describe('check, the business rule', () => {
    const where = () => shared.places[1];

    it('judges business numbers under the rule chosen, as decode says which rules they pass', () =>
        shared.withPage(where(), {}, async (page) => {
            await open(page, where().address);
            const numbers = cliOutput([
                'generate',
                '--kind',
                'business',
                '--rule',
                'current',
                '--count',
                '40',
                '--seed',
                '3',
            ])
                .trimEnd()
                .split('\n');
            const rules = numbers.map(
                (number) =>
                    JSON.parse(cliOutput(['decode', '--format', 'jsonl', number])).rules_code,
            );
            assert.ok(rules.includes('current-only') && rules.includes('both'));
            await paste(page, '#check-input', numbers.join('\n'));
            const verdicts = () =>
                page.$$eval('#check-results tbody td:nth-child(3)', (cells) =>
                    cells.map((cell) => cell.className === 'valid'),
                );
            await page.waitForFunction(
                (count) => document.querySelectorAll('#check-results tbody tr').length === count,
                {},
                numbers.length,
            );
            assert.deepEqual(
                await verdicts(),
                numbers.map(() => true),
            );
            for (const rule of ['legacy', 'both']) {
                await page.select('#check-rule', rule);
                await page.waitForFunction(() =>
                    document.querySelector('#check-results td.invalid'),
                );
                assert.deepEqual(
                    await verdicts(),
                    rules.map((passed) => passed === 'both'),
                    rule,
                );
            }
        }));
});

describe('complete', () => {
    const where = () => shared.places[0];

    it('completes a number without its check digit as the CLI does', () =>
        shared.withPage(where(), {}, async (page) => {
            await open(page, where().address);
            for (const partial of [
                'A12345678',
                'AC1234567',
                'A80000001',
                '1234567',
                '0459525',
                'xyz',
            ]) {
                await page.click('#complete-input', { count: 3 });
                await page.keyboard.press('Backspace');
                await page.type('#complete-input', partial);
                const shown = await page.$$eval('#complete-result code', (codes) =>
                    codes.map((code) => code.textContent),
                );
                const expected = cliOutput(['complete', partial]).split('\n').filter(Boolean);
                assert.deepEqual(shown, expected, partial);
                if (expected.length === 0)
                    assert.notEqual(
                        await page.$eval('#complete-result', (list) => list.textContent),
                        '',
                    );
            }
        }));
});

describe('decode', () => {
    const where = () => shared.places[1];
    // Every kind, valid and not, with and without a check digit, a business number's seventh
    // digit 7 under both rules and one rule, and texts that are no number.
    const decoded = [
        'A123456789',
        'A123456788',
        'I231459234',
        'AC12345678',
        'AC12345679',
        'HB12345674',
        'A800000014',
        'F981234560',
        '04595252',
        '04595253',
        '10458570',
        '10458574',
        'TP03000001234567',
        '/ABC+-.1',
        '123',
        'A12',
    ];
    // The codes and dates beside the phrases, which the page leaves to programs.
    const leftToPrograms = /_code$|^(issued_since|valid_until|region_today_letter|former_\w+)$/;

    it('tells what decode tells, field by field', () =>
        shared.withPage(where(), {}, async (page) => {
            await open(page, where().address);
            for (const number of decoded) {
                await page.click('#decode-input', { count: 3 });
                await page.type('#decode-input', number);
                const shown = await page.$$eval('#decode-result dt', (terms) =>
                    terms.map((term) => [
                        term.dataset.key,
                        JSON.parse(term.nextElementSibling.dataset.value),
                    ]),
                );
                const expected = JSON.parse(runCli(['decode', '--format', 'jsonl', number]).stdout);
                assert.deepEqual(
                    shown,
                    Object.entries(expected).filter(
                        ([key, value]) => value !== null && !leftToPrograms.test(key),
                    ),
                    number,
                );
            }
        }));

    // The weights as the rules give them, a judge apart from the library's: a region letter's code
    // digits, the second character, the serial and the check digit; a business number's digits,
    // each product counted by its digits added up.
    const letterWeights = [1, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1];
    const businessWeights = [1, 2, 1, 2, 1, 2, 4, 1];
    const digitsAdded = (product) => Math.floor(product / 10) + (product % 10);
    const codes = new Map(
        runCli(['regions'])
            .stdout.trim()
            .split('\n')
            .slice(1)
            .map((line) => line.trim().split(/\s+/))
            .map(([, letter, code]) => [letter, code]),
    );

    it('works the check digit out, its sum passing where the CLI finds it right', () =>
        shared.withPage(where(), {}, async (page) => {
            await open(page, where().address);
            await page.click('#explain summary');
            for (const number of decoded) {
                await page.click('#decode-input', { count: 3 });
                await page.type('#decode-input', number);
                const shown = await page.evaluate(() => ({
                    terms: [...document.querySelectorAll('#explain-table tbody tr')].map((row) =>
                        [...row.cells].map((cell) => cell.textContent.match(/\d+/g)?.map(Number)),
                    ),
                    sums: [...document.querySelectorAll('#explain-steps [data-sum]')].map(
                        (line) => ({ ...line.dataset }),
                    ),
                }));
                const check = JSON.parse(runCli(['decode', '--format', 'jsonl', number]).stdout);
                if (
                    !['national', 'resident', 'resident-old', 'business'].includes(check.kind) ||
                    check.check_digit === undefined
                ) {
                    assert.deepEqual(shown, { terms: [], sums: [] }, number);
                    continue;
                }
                const business = check.kind === 'business';
                const digits = business
                    ? [...number].map(Number)
                    : [
                          ...codes.get(number[0]),
                          number[1] >= 'A' ? number.charCodeAt(1) - 65 : number[1],
                          ...number.slice(2),
                      ].map(Number);
                const weights = business ? businessWeights : letterWeights;
                const counted = digits.map((digit, i) =>
                    business ? digitsAdded(digit * weights[i]) : digit * weights[i],
                );
                assert.deepEqual(
                    shown.terms.map(([, [digit, weight], counts]) => [
                        digit,
                        weight,
                        counts.at(-1),
                    ]),
                    digits.map((digit, i) => [digit, weights[i], counted[i]]),
                    number,
                );
                const [sum, other] = shown.sums;
                const total = counted.reduce((all, each) => all + each, 0);
                assert.equal(Number(sum.sum), total, number);
                const divisor = Number(sum.divisor);
                assert.equal(divisor, business ? 5 : 10, number);
                assert.equal(Boolean(other), business && number[6] === '7', number);
                const passes = [sum, other].some(
                    (each) => each && Number(each.sum) % divisor === 0,
                );
                assert.equal(passes, check.valid, number);
                assert.equal(sum.passes, String(check.valid), number);
            }
        }));

    it('lists the 26 letters, their codes and places as the CLI lists them', () =>
        shared.withPage(where(), {}, async (page) => {
            await open(page, where().address);
            const rows = await page.$$eval('#region-table tbody tr', (rows) =>
                rows.map((row) => [...row.cells].map((cell) => cell.textContent)),
            );
            const listed = runCli(['regions'])
                .stdout.trim()
                .split('\n')
                .slice(1)
                .map((line) => line.trim().split(/\s+/))
                .map(([, letter, code, issued, region]) => [letter, code, region, issued]);
            assert.deepEqual(
                rows.map(([letter, code, region, , issued]) => [
                    letter,
                    code,
                    region,
                    issued === '是' ? 'yes' : 'no',
                ]),
                listed,
            );
            const today = runCli(['decode', ...listed.map(([letter]) => `${letter}123456789`)])
                .stdout.match(/^ {2}地區 +(.*)$/gm)
                .map((line) => line.replace(/^ {2}地區 +/, ''));
            assert.deepEqual(
                rows.map((row) => row[3]),
                today,
            );
        }));
});
