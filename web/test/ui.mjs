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
    // A click that starts no download, as a busy browser now and then drops one, is made again
    // rather than waited on for ever; a third that starts none fails the test.
    let begun = false;
    named.then(() => (begun = true));
    for (let tries = 0; !begun; ++tries) {
        if (tries === 3) throw new Error(`${selector} started no download`);
        await page.click(selector);
        await Promise.race([named, new Promise((wait) => setTimeout(wait, 10000))]);
    }
    const [name] = await Promise.all([named, done]);
    await session.detach();
    return { name, bytes: readFileSync(join(folder, name)) };
}
