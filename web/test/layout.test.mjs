import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { fileUrl, testBrowser } from './browser.mjs';
import { paste } from './ui.mjs';

const where = { address: fileUrl, origin: 'file://' };
const shared = testBrowser();

// A page in use, with the cells most likely to widen it: numbers made to fail with their reasons,
// and checked lines one of them long.
async function filled(page, language) {
    await page.goto(`${fileUrl}?kind=resident&count=40&seed=3&invalid=any&lang=${language}`);
    await page.waitForSelector('#numbers li');
    await paste(page, '#check-input', `A123456789\n${'B12345678'.repeat(12)}\nａ123456789\n`);
    await page.waitForSelector('#check-results tbody tr:nth-child(3)');
}

describe('layout', () => {
    for (const width of [320, 768, 1280])
        it(`holds at ${width} px in both languages`, () =>
            shared.withPage(where, { width, height: 800 }, async (page) => {
                for (const language of ['zh-Hant-TW', 'en']) {
                    await filled(page, language);
                    const at = `${width} px, ${language}`;
                    const { scrollWidth, clientWidth } = await page.evaluate(() => ({
                        scrollWidth: document.documentElement.scrollWidth,
                        clientWidth: document.documentElement.clientWidth,
                    }));
                    assert.equal(scrollWidth, clientWidth, at);
                    // A header or a verdict is one word or two, and stays on one line.
                    const broken = await page.$$eval(
                        '#check-results th, #check-results td.valid, #check-results td.invalid',
                        (cells) =>
                            cells
                                .filter((cell) => {
                                    const range = document.createRange();
                                    range.selectNodeContents(cell);
                                    const lines = new Set(
                                        [...range.getClientRects()].map((rect) => rect.top),
                                    );
                                    return lines.size > 1;
                                })
                                .map((cell) => cell.textContent),
                    );
                    assert.deepEqual(broken, [], at);
                }
            }));

    // A select cannot wrap its text: each choice, as the select's font draws it, fits beside the
    // select's arrow (which takes what its width to fit the text leaves over: 20 px). The kinds
    // with a category and a rule show those selects.
    it('shows every choice of every select whole at 320 px, in both languages', () =>
        shared.withPage(where, { width: 320, height: 800 }, async (page) => {
            for (const language of ['zh-Hant-TW', 'en']) {
                await page.goto(`${fileUrl}?lang=${language}`);
                await page.waitForSelector('#numbers li');
                const cut = new Set();
                for (const kind of ['resident', 'business']) {
                    await page.select('#kind', kind);
                    for (const each of await page.$$eval('select', (selects) => {
                        const pen = document.createElement('canvas').getContext('2d');
                        return selects
                            .filter((select) => select.checkVisibility())
                            .flatMap((select) => {
                                const style = getComputedStyle(select);
                                pen.font = style.font;
                                const room =
                                    select.clientWidth -
                                    parseFloat(style.paddingLeft) -
                                    parseFloat(style.paddingRight) -
                                    20;
                                return [...select.options]
                                    .filter(
                                        (option) => pen.measureText(option.text).width > room + 0.5,
                                    )
                                    .map((option) => `#${select.id}: ${option.text}`);
                            });
                    }))
                        cut.add(each);
                }
                assert.deepEqual([...cut], [], language);
            }
        }));

    it('paints laid out, shifting less than 0.05', () =>
        shared.withPage(where, { width: 412, height: 823 }, async (page) => {
            await page.evaluateOnNewDocument(() => {
                window.shifts = 0;
                new PerformanceObserver((list) => {
                    for (const entry of list.getEntries())
                        if (!entry.hadRecentInput) window.shifts += entry.value;
                }).observe({ type: 'layout-shift', buffered: true });
            });
            // The first paint is the page laid out in the language asked, by the address.
            for (const language of ['zh-Hant-TW', 'en']) {
                await page.goto(`${fileUrl}?lang=${language}`);
                await page.waitForSelector('#numbers li');
                await new Promise((done) => setTimeout(done, 500));
                const shifts = await page.evaluate(() => window.shifts);
                assert.ok(shifts < 0.05, `${language}: layout shift ${shifts}`);
            }
        }));

    it('prints the list and the results with what made them, and no controls', () =>
        shared.withPage(where, {}, async (page) => {
            await filled(page, 'en');
            await page.emulateMediaType('print');
            const printed = await page.evaluate(() => {
                const seen = (each) => each.checkVisibility();
                return {
                    controls: [...document.querySelectorAll('button, input, select, textarea')]
                        .filter(seen)
                        .map((control) => control.id),
                    generate: document.getElementById('generate-printed').innerText,
                    status: document.getElementById('generate-status').innerText,
                    check: document.getElementById('check-printed').innerText,
                    numbers: document.querySelectorAll('#numbers li').length,
                    columns: new Set(
                        [...document.querySelectorAll('#numbers li')].map(
                            (item) => item.getBoundingClientRect().left,
                        ),
                    ).size,
                    rows: document.querySelectorAll('#check-results tbody tr').length,
                };
            });
            assert.deepEqual(printed.controls, []);
            assert.match(printed.generate, /^Kind: Resident number \(since 2021\);/);
            assert.match(printed.generate, /Seed: 3/);
            assert.match(printed.status, /seed 3/);
            assert.match(printed.check, /^Kinds accepted: .*Clean the input first.*: yes/);
            assert.equal(printed.numbers, 40);
            assert.equal(printed.columns, 1);
            assert.equal(printed.rows, 3);
        }));
});
