import assert from 'node:assert/strict';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { open, originNames, testBrowser } from './browser.mjs';
import ExcelJS from 'exceljs';
import { cliBytes, cliOutput } from './cli.mjs';
import { downloadThrough, generateThrough, shownNumbers } from './ui.mjs';

// Each kind with options it takes, as the form offers them and as the CLI is told them.
const cases = [
    { kind: 'national', count: 20, seed: 42, region: 'all', sex: 'female', unique: true },
    { kind: 'resident', count: 20, seed: 7, region: 'issued', sex: 'male', category: 'foreign' },
    { kind: 'resident', count: 20, seed: 8, category: 'mainland-china' },
    { kind: 'resident-old', count: 20, seed: 3, region: 'Z', sex: 'female' },
    { kind: 'business', count: 20, seed: 5, rule: 'current' },
    { kind: 'business', count: 20, seed: 25, rule: 'current-only' },
    { kind: 'business', count: 20, seed: 6, unique: true },
    { kind: 'certificate', count: 20, seed: 11 },
    { kind: 'mobile-barcode', count: 20, seed: 13, unique: true },
    { kind: 'donation-code', count: 20, seed: 4294967295 },
    { kind: 'national', count: 20, seed: 21, region: 'B', invalid: 'any' },
    { kind: 'resident', count: 20, seed: 22, category: 'foreign', invalid: 'character' },
    { kind: 'business', count: 20, seed: 23, invalid: 'check-digit' },
    { kind: 'mobile-barcode', count: 20, seed: 24, invalid: 'length' },
];

function cliArgs({ unique, ...options }) {
    return Object.entries(options)
        .flatMap(([name, value]) => [`--${name}`, String(value)])
        .concat(unique ? ['--unique'] : []);
}

const shared = testBrowser();

for (const [at, name] of originNames.entries()) {
    describe(`generate, from ${name}`, () => {
        it('gives B131459231 for seed 1000000000, region B and male', () =>
            shared.withPage(shared.places[at], {}, async (page) => {
                await open(page, shared.places[at].address);
                const numbers = await generateThrough(page, {
                    region: 'B',
                    sex: 'male',
                    seed: 1000000000,
                });
                assert.deepEqual(numbers, ['B131459231']);
            }));

        it("gives every kind's numbers as the CLI prints them", () =>
            shared.withPage(shared.places[at], {}, async (page) => {
                await open(page, shared.places[at].address);
                for (const options of cases) {
                    const expected = cliOutput(['generate', ...cliArgs(options)]);
                    assert.equal(
                        (await generateThrough(page, options)).join('\n') + '\n',
                        expected,
                        options.kind,
                    );
                }
            }));

        it('gives the same numbers again from its address, a random seed included', () =>
            shared.withPage(shared.places[at], {}, async (page) => {
                await open(page, shared.places[at].address);
                const first = await generateThrough(page, {
                    kind: 'resident',
                    count: 5,
                    category: 'hong-kong-macao',
                    sex: 'female',
                });
                const address = page.url();
                assert.match(address, /[?&]seed=\d+/);
                await page.goto('about:blank');
                await open(page, address);
                assert.deepEqual(await shownNumbers(page), first);
                assert.equal(await page.$eval('#kind', (kind) => kind.value), 'resident');
                assert.equal(
                    await page.$eval('#category', (category) => category.value),
                    'hong-kong-macao',
                );
            }));
    });
}

// Requests the page refuses, and the control each names as at fault.
const refusals = [
    { options: { count: '0' }, field: 'count', says: /數量須為 1 到 10000/ },
    { options: { count: '10001' }, field: 'count', says: /數量/ },
    { options: { seed: '-1' }, field: 'seed', says: /種子/ },
    { options: { seed: '4294967296' }, field: 'seed', says: /種子/ },
];

describe('generate, refused', () => {
    const where = () => shared.places[1];

    it('leaves no numbers to copy or download, and says why beside the control', () =>
        shared.withPage(where(), {}, async (page) => {
            await open(page, where().address);
            const handOuts = () =>
                page.$$eval('#copy-all, #download-csv, #download-jsonl', (buttons) =>
                    buttons.map((button) => button.disabled),
                );
            for (const { options, field, says } of refusals) {
                await generateThrough(page, { count: 3, seed: 1 });
                assert.deepEqual(await handOuts(), [false, false, false]);
                assert.deepEqual(await generateThrough(page, options), [], field);
                assert.deepEqual(await handOuts(), [true, true, true], field);
                const fault = await page.$eval(`#${field}`, (control) => ({
                    invalid: control.getAttribute('aria-invalid'),
                    why: (control.getAttribute('aria-describedby') ?? '')
                        .split(' ')
                        .map((id) => document.getElementById(id)?.textContent)
                        .join(' '),
                    beside: control
                        .closest('.field')
                        .contains(document.getElementById('generate-error')),
                }));
                assert.equal(fault.invalid, 'true', field);
                assert.match(fault.why, says, field);
                assert.ok(fault.beside, field);
            }
            await generateThrough(page, { count: 2, seed: 1 });
            assert.equal(await page.$('[aria-invalid]'), null);
            assert.equal(await page.$('#generate-error'), null);
        }));
});

describe('generate, its copies and downloads', () => {
    const where = () => shared.places[1];

    it('offers a wrong check digit only for the kinds with one', () =>
        shared.withPage(where(), {}, async (page) => {
            await open(page, where().address);
            const offered = async (kind) => {
                await page.select('#kind', kind);
                return page.$$eval('#invalid option', (options) => options.map((o) => o.value));
            };
            for (const kind of ['certificate', 'mobile-barcode', 'donation-code'])
                assert.deepEqual(await offered(kind), ['', 'length', 'character', 'any'], kind);
            await page.select('#invalid', 'length');
            for (const kind of ['national', 'resident', 'resident-old', 'business'])
                assert.deepEqual(
                    await offered(kind),
                    ['', 'check-digit', 'length', 'character', 'any'],
                    kind,
                );
            // A reason both kinds take stays chosen.
            assert.equal(await page.$eval('#invalid', (field) => field.value), 'length');
        }));

    it('works on without the network once loaded', () =>
        shared.withPage(where(), {}, async (page) => {
            await open(page, where().address);
            await page.setOfflineMode(true);
            const numbers = await generateThrough(page, {
                region: 'B',
                sex: 'male',
                seed: 1000000000,
            });
            assert.deepEqual(numbers, ['B131459231']);
            await page.type('#decode-input', numbers[0]);
            await page.waitForSelector('#decode-result dd');
        }));

    it('downloads CSV, a workbook and JSON lines byte for byte as the CLI writes them', () =>
        shared.withPage(where(), {}, async (page) => {
            await open(page, where().address);
            const folder = mkdtempSync(join(tmpdir(), 'nadrevo-downloads-'));
            for (const options of cases) {
                await generateThrough(page, options);
                // CSV with a byte-order mark unless the choice is turned off.
                for (const [button, format, ...more] of [
                    ['#download-csv', 'csv', '--bom'],
                    ['#download-xlsx', 'xlsx'],
                    ['#download-jsonl', 'jsonl'],
                ]) {
                    const { name, bytes } = await downloadThrough(page, button, folder);
                    assert.equal(name, `nadrevo-${options.kind}-${options.seed}.${format}`);
                    assert.deepEqual(
                        bytes,
                        cliBytes(['generate', ...cliArgs(options), '--format', format, ...more]),
                        `${options.kind} ${format}`,
                    );
                }
            }
            await page.click('#csv-bom');
            const { bytes } = await downloadThrough(page, '#download-csv', folder);
            assert.deepEqual(
                bytes,
                cliBytes(['generate', ...cliArgs(cases.at(-1)), '--format', 'csv']),
            );
        }));

    it('gives a workbook whose numbers are text, leading zeros kept', () =>
        shared.withPage(where(), {}, async (page) => {
            await open(page, where().address);
            const folder = mkdtempSync(join(tmpdir(), 'nadrevo-downloads-'));
            for (const [kind, seed] of [
                ['business', 34],
                ['donation-code', 35],
            ]) {
                const options = { kind, count: 100, seed };
                await generateThrough(page, options);
                const { bytes } = await downloadThrough(page, '#download-xlsx', folder);
                const book = new ExcelJS.Workbook();
                await book.xlsx.load(bytes);
                const cells = book.worksheets[0].getColumn(1).values.slice(2);
                const numbers = cliOutput(['generate', ...cliArgs(options)])
                    .trimEnd()
                    .split('\n');
                assert.ok(
                    numbers.some((number) => number.startsWith('0')),
                    kind,
                );
                assert.deepEqual(cells, numbers, kind);
                const first = book.worksheets[0].getCell('A2');
                assert.equal(first.type, ExcelJS.ValueType.String, kind);
                assert.equal(first.numFmt, '@', kind);
            }
        }));

    it('copies through the clipboard, and says so on the button and in the live region', () =>
        shared.withPage(where(), {}, async (page) => {
            await shared.browser
                .defaultBrowserContext()
                .overridePermissions(where().origin.replace(/\/$/, ''), [
                    'clipboard-read',
                    'clipboard-write',
                    'clipboard-sanitized-write',
                ]);
            await open(page, where().address);
            const numbers = await generateThrough(page, { kind: 'business', count: 4, seed: 9 });
            await page.type('#complete-input', 'A12345678');
            await page.waitForSelector('#complete-result button');
            const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
            const told = async (button, mark, announced) => {
                await page.waitForFunction(
                    (button, mark) => document.querySelector(button).textContent === mark,
                    {},
                    button,
                    mark,
                );
                assert.equal(
                    await page.$eval('#announce', (region) => region.textContent),
                    announced,
                );
            };
            for (const [button, copied, announced] of [
                ['#numbers li:nth-child(3) button', numbers[2], `已複製 ${numbers[2]}。`],
                ['#copy-all', numbers.join('\n') + '\n', '已複製全部 4 個號碼。'],
                ['#complete-result button', 'A123456789', '已複製 A123456789。'],
            ]) {
                await page.click(button);
                await told(button, '✓ 已複製', announced);
                assert.equal(await clipboard(), copied);
                // The button's caption comes back.
                await page.waitForFunction(
                    (button) =>
                        document.querySelector(button).textContent === '複製' ||
                        document.querySelector(button).textContent === '全部複製',
                    {},
                    button,
                );
            }
            // A clipboard that refuses is told, with no unhandled rejection on the console.
            await page.evaluate(() => {
                navigator.clipboard.writeText = () =>
                    Promise.reject(new DOMException('refused', 'NotAllowedError'));
            });
            await page.click('#copy-all');
            await told('#copy-all', '✗ 未複製', '無法寫入剪貼簿。');
        }));
});
