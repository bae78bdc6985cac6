// The page used as a person uses it: choices picked, fields typed into, buttons clicked.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

async function typeInto(page, selector, text) {
    await page.click(selector, { count: 3 });
    await page.keyboard.press('Backspace');
    if (text !== '') await page.type(selector, text);
}

const choiceDefaults = { region: 'any', sex: 'any', category: 'any', rule: 'both', invalid: '' };

// Fills the Generate form with the options given, the others left at their defaults, and presses
// Generate; returns the numbers shown.
export async function generateThrough(
    page,
    { kind = 'national', count = '1', seed, unique = false, ...choices },
) {
    await page.select('#kind', kind);
    for (const [name, value] of Object.entries({ ...choiceDefaults, ...choices }))
        if (await page.$eval(`#${name}`, (field) => field.checkVisibility()))
            await page.select(`#${name}`, value);
    await typeInto(page, '#count', String(count));
    await typeInto(page, '#seed', seed === undefined ? '' : String(seed));
    if ((await page.$eval('#unique', (box) => box.checked)) !== unique) await page.click('#unique');
    const before = await page.$eval('#generate-status', (status) => status.textContent);
    await page.click('#generate');
    await page.waitForFunction(
        (before) => document.getElementById('generate-status').textContent !== before,
        {},
        before,
    );
    return shownNumbers(page);
}

export function shownNumbers(page) {
    return page.$$eval('#numbers code', (codes) => codes.map((code) => code.textContent));
}

// Text put into a field at once, as a paste puts it.
export async function paste(page, selector, text) {
    await page.focus(selector);
    await page.keyboard.sendCharacter(text);
}

// Downloads land in a folder of the test's; returns the bytes of the file a click brings.
export async function downloadThrough(page, selector, folder) {
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', {
        behavior: 'allow',
        downloadPath: folder,
        eventsEnabled: true,
    });
    const done = new Promise((resolve, reject) =>
        session.on('Browser.downloadProgress', (event) => {
            if (event.state === 'completed') resolve();
            if (event.state === 'canceled') reject(new Error('download canceled'));
        }),
    );
    const named = new Promise((resolve) =>
        session.on('Browser.downloadWillBegin', (event) => resolve(event.suggestedFilename)),
    );
    await page.click(selector);
    const [name] = await Promise.all([named, done]);
    await session.detach();
    return { name, bytes: readFileSync(join(folder, name)) };
}
