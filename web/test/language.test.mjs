import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { open, originNames, testBrowser } from './browser.mjs';
import { shownNumbers } from './ui.mjs';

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
