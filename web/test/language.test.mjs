import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, it } from 'node:test';
import { open, originNames, testBrowser } from './browser.mjs';
import { paste, shownNumbers } from './ui.mjs';

// The table of faults the library's and the other front ends' tests hold too.
const faults = JSON.parse(
    readFileSync(new URL('../../tests/FaultMessages.json', import.meta.url), 'utf8'),
);

const state = (page) =>
    page.evaluate(() => ({
        lang: document.documentElement.lang,
        button: document.getElementById('language').textContent,
        heading: document.getElementById('generate-heading').textContent,
        kind: document.querySelector('#kind option:checked').textContent,
    }));

const chinese = {
    lang: 'zh-Hant-TW',
    button: 'English',
    heading: '產生',
    kind: '國民身分證統一編號',
};
const english = { lang: 'en', button: '中文', heading: 'Generate', kind: 'National ID number' };

const shared = testBrowser();

for (const [at, name] of originNames.entries()) {
    describe(`language, from ${name}`, () => {
        it('opens in Traditional Chinese, switches to English in one click and back, and keeps the choice', () =>
            shared.withPage(shared.places[at], {}, async (page) => {
                const { address } = shared.places[at];
                await open(page, address);
                assert.deepEqual(await state(page), chinese);
                const numbers = await shownNumbers(page);

                await page.click('#language');
                assert.deepEqual(await state(page), english);
                assert.deepEqual(await shownNumbers(page), numbers);
                assert.match(page.url(), /[?&]lang=en(&|$)/);

                // The stored choice holds for the bare address; the address's choice over it.
                await open(page, address);
                assert.deepEqual(await state(page), english);
                await open(page, `${address}?lang=zh-Hant-TW`);
                assert.deepEqual(await state(page), chinese);
                await page.click('#language');
                await page.click('#language');
                assert.deepEqual(await state(page), chinese);
                await open(page, address);
                assert.deepEqual(await state(page), chinese);
            }));
    });
}

// The text nodes of the sections that the other language's test finds, each without a lang of
// its own language around it: English words on the Chinese page, Chinese on the English one.
function unmarked(page, sections, pattern, lang) {
    return page.evaluate(
        (sections, source, lang) => {
            const found = [];
            for (const section of sections.map((id) => document.getElementById(id))) {
                const walker = document.createTreeWalker(section, NodeFilter.SHOW_TEXT);
                for (let node; (node = walker.nextNode());) {
                    const text = node.textContent;
                    const own = node.parentElement.closest('[lang]').lang;
                    if (new RegExp(source, 'u').test(text) && !own.startsWith(lang))
                        found.push(text);
                }
            }
            return found;
        },
        sections,
        pattern.source,
        lang,
    );
}

// Prose in English: a lower-case word, in a text with no Chinese in it.
const englishProse = /^(?!.*\p{Script=Han})(?=.*[a-z]{3})/u;
const han = /\p{Script=Han}/u;

describe("language, of the library's messages and phrases", () => {
    const where = () => shared.places[0];
    const sections = ['check-section', 'decode-section', 'complete-section'];
    const shown = faults.filter((fault) => fault.call === 'validate' && !fault.kinds);

    async function use(page) {
        // The faults as typed: cleaning would mend some of them.
        if (await page.$eval('#clean', (box) => box.checked)) await page.click('#clean');
        await page.click('#check-input', { count: 3 });
        await page.keyboard.press('Backspace');
        await paste(page, '#check-input', shown.map((fault) => fault.text).join('\n'));
        await page.waitForFunction(
            (count) => document.querySelectorAll('#check-results tbody tr').length === count,
            {},
            shown.length,
        );
        for (const [field, text] of [
            ['#decode-input', 'LC12345678'],
            ['#complete-input', 'A1234567'],
        ]) {
            await page.click(field, { count: 3 });
            await page.type(field, text);
        }
    }

    const reasons = (page) =>
        page.$$eval('#check-results tbody td:nth-child(5)', (cells) =>
            cells.map((cell) => cell.textContent),
        );

    it('speaks Chinese in Check, Decode and Complete on the Chinese page, and English on the English one', () =>
        shared.withPage(where(), {}, async (page) => {
            await open(page, `${where().address}?lang=zh-Hant-TW`);
            await use(page);
            const chinese = await reasons(page);
            shown.forEach((fault, at) => assert.ok(chinese[at].endsWith(`（${fault['zh-TW']}）`)));
            assert.deepEqual(await unmarked(page, sections, englishProse, 'en'), []);
            assert.match(
                await page.$eval('#decode-result', (list) => list.textContent),
                /舊式，有效至 2030-12-31.*外國人/,
            );
            assert.match(
                await page.$eval('#complete-result', (list) => list.textContent),
                /還要 1 位數字/,
            );

            // The switch asks the library again, in the other language.
            await page.click('#language');
            const inEnglish = await reasons(page);
            shown.forEach((fault, at) => assert.ok(inEnglish[at].endsWith(`: ${fault.en}`)));
            assert.match(
                await page.$eval('#complete-result', (list) => list.textContent),
                /1 more digit needed/,
            );
        }));

    it('marks every Chinese text on the English page, the places above all', () =>
        shared.withPage(where(), {}, async (page) => {
            await open(page, `${where().address}?lang=en`);
            await use(page);
            const everywhere = ['generate-section', ...sections];
            assert.deepEqual(await unmarked(page, everywhere, han, 'zh'), []);
            const places = await page.$$eval('#region option', (options) =>
                options
                    .filter((option) => /\p{Script=Han}/u.test(option.text))
                    .map((option) => option.lang),
            );
            assert.deepEqual(places, Array(26).fill('zh-Hant-TW'));
            assert.equal(
                await page.$eval(
                    '#decode-result dd[lang]',
                    (value) => value.lang + value.textContent,
                ),
                'zh-Hant-TW台中縣(L)',
            );
        }));
});
