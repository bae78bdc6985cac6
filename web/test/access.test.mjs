import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { fileUrl, site, testBrowser } from './browser.mjs';
import { cliOutput } from './cli.mjs';
import { paste } from './ui.mjs';

const axeSource = readFileSync(
    createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
    'utf8',
);
const screenshots = join(site, '..', 'screenshots');
const where = { address: fileUrl, origin: 'file://' };

// Every section in use: numbers made to fail shown with their reasons, a checked list with a
// fault or two and a cleaned line, a number decoded, one completed.
async function fill(page, language) {
    await page.goto(
        `${fileUrl}?kind=national&region=B&count=6&seed=21&invalid=any&lang=${language}`,
    );
    await page.waitForSelector('#numbers li');
    const mixed = cliOutput(['generate', '--kind', 'business', '--count', '3', '--seed', '1']);
    await paste(page, '#check-input', `${mixed}A123456788\nhello\n\nａ123456789\n`);
    await page.type('#decode-input', 'AC12345679');
    await page.click('#explain summary');
    await page.type('#complete-input', '0459525');
    await page.waitForSelector('#check-results tbody tr small');
}

async function violations(page) {
    await page.evaluate(axeSource);
    const { violations } = await page.evaluate(() =>
        window.axe.run(document, {
            runOnly: {
                type: 'tag',
                values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'],
            },
        }),
    );
    return violations.map(
        ({ id, nodes }) => `${id}: ${nodes.map((node) => node.target.join(' ')).join(', ')}`,
    );
}

const shared = testBrowser();
mkdirSync(screenshots, { recursive: true });

describe('for every person', () => {
    for (const width of [1280, 360])
        for (const scheme of ['light', 'dark'])
            for (const language of ['zh-Hant-TW', 'en'])
                it(`has no A or AA violation at ${width} px, ${scheme}, ${language}, and fits the width`, () =>
                    shared.withPage(where, { width, scheme }, async (page) => {
                        await fill(page, language);
                        assert.deepEqual(await violations(page), []);
                        assert.ok(
                            await page.evaluate(
                                () => document.documentElement.scrollWidth <= innerWidth,
                            ),
                        );
                        await page.screenshot({
                            path: join(screenshots, `page-${width}-${scheme}-${language}.png`),
                            fullPage: true,
                        });
                    }));

    it('reaches every control with the keyboard alone, in order, with its focus shown', () =>
        shared.withPage(where, {}, async (page) => {
            await fill(page, 'en');
            const controls = await page.$$eval(
                'a, button, input, select, textarea, summary, [tabindex="0"]',
                (all) =>
                    all
                        .filter((each) => each.checkVisibility())
                        .map((each) => each.id || each.textContent || each.value),
            );
            // From the top of the page.
            await page.mouse.click(1, 1);
            const reached = [];
            for (let step = 0; step < controls.length; ++step) {
                await page.keyboard.press('Tab');
                reached.push(
                    await page.evaluate(() => {
                        const at = document.activeElement;
                        const style = getComputedStyle(at);
                        return {
                            name: at.id || at.textContent || at.value,
                            shown:
                                style.outlineStyle !== 'none' &&
                                parseFloat(style.outlineWidth) >= 2,
                        };
                    }),
                );
            }
            assert.deepEqual(
                reached.map((each) => each.name),
                controls,
            );
            assert.deepEqual(
                reached.filter((each) => !each.shown),
                [],
            );

            // Back to the form: choices made, a seed typed and Enter generate, with no mouse.
            await page.focus('#seed');
            await page.keyboard.down('Control');
            await page.keyboard.press('KeyA');
            await page.keyboard.up('Control');
            await page.keyboard.type('1000000000');
            await page.focus('#invalid');
            await page.keyboard.press('Home');
            await page.focus('#region');
            for (const key of ['Home', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown'])
                await page.keyboard.press(key);
            await page.focus('#sex');
            for (const key of ['Home', 'ArrowDown']) await page.keyboard.press(key);
            await page.focus('#count');
            await page.keyboard.press('Enter');
            assert.equal(
                await page.$eval('#numbers code', (code) => code.textContent),
                'B131459231',
            );
        }));

    it('moves nothing when reduced motion is asked for', () =>
        shared.withPage(where, {}, async (page) => {
            await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
            await fill(page, 'en');
            assert.equal(
                await page.evaluate(
                    () => getComputedStyle(document.documentElement).scrollBehavior,
                ),
                'auto',
            );
            assert.equal(await page.evaluate(() => document.getAnimations().length), 0);
        }));
});
