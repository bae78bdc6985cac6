import assert from 'node:assert/strict';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { open, originNames, testBrowser } from './browser.mjs';
import { cliOutput } from './cli.mjs';
import { downloadThrough } from './ui.mjs';

// Records as the form offers them and as the CLI is told them.
const cases = [
    { records: 'person', 'person-region': 'L', 'person-sex': 'female', count: 25, seed: 5 },
    { records: 'person', 'person-region': 'any', 'person-sex': 'any', count: 25, seed: 0 },
    { records: 'company', 'company-rule': 'current-only', count: 25, seed: 9 },
];

function cliArgs({ records, count, seed, ...choices }) {
    const options = Object.entries(choices).flatMap(([id, value]) => [
        `--${id.replace(/^\w+-/, '')}`,
        value,
    ]);
    return [records, '--count', String(count), '--seed', String(seed), ...options];
}

async function makeThrough(page, { records, count, seed, ...choices }) {
    await page.select('#records', records);
    for (const [id, value] of Object.entries(choices)) await page.select(`#${id}`, value);
    for (const [id, value] of [
        ['#people-count', count],
        ['#people-seed', seed],
    ]) {
        await page.click(id, { count: 3 });
        await page.keyboard.press('Backspace');
        await page.type(id, String(value));
    }
    const before = await page.$eval('#people-status', (status) => status.textContent);
    await page.click('#make-records');
    await page.waitForFunction(
        (before) => document.getElementById('people-status').textContent !== before,
        {},
        before,
    );
}

const shared = testBrowser();

for (const [at, name] of originNames.entries()) {
    describe(`people and companies, from ${name}`, () => {
        it('shows and downloads the records nadrevo-cli gives for the seed', () =>
            shared.withPage(shared.places[at], {}, async (page) => {
                await open(page, shared.places[at].address);
                const folder = mkdtempSync(join(tmpdir(), 'nadrevo-people-'));
                for (const options of cases) {
                    await makeThrough(page, options);
                    const shown = await page.$$eval('#people-records tbody tr', (rows) =>
                        rows.map((row) => row.cells[0].textContent),
                    );
                    const printed = cliOutput([...cliArgs(options), '--format', 'csv']);
                    assert.deepEqual(
                        shown,
                        printed
                            .split('\n')
                            .slice(1, -1)
                            .map((row) => row.split(',')[0]),
                        options.records,
                    );
                    for (const format of ['csv', 'jsonl']) {
                        const { name, bytes } = await downloadThrough(
                            page,
                            `#download-records-${format}`,
                            folder,
                        );
                        assert.equal(name, `nadrevo-${options.records}-${options.seed}.${format}`);
                        assert.deepEqual(
                            bytes,
                            Buffer.from(cliOutput([...cliArgs(options), '--format', format])),
                        );
                    }
                }
            }));
    });
}
