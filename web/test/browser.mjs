// Debian's chromium, headless and with a profile of its own, and the page opened in it from disk
// or from a static server on 127.0.0.1, with every console message and request watched.
import { accessSync, constants, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { delimiter, extname, join, normalize, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';

export const site = resolve(
    process.env.NADREVO_SITE ?? new URL('../../build-web/site', import.meta.url).pathname,
);
export const cli = resolve(
    process.env.NADREVO_CLI ?? new URL('../../build/cli/nadrevo-cli', import.meta.url).pathname,
);

function onPath(name) {
    for (const folder of (process.env.PATH ?? '').split(delimiter)) {
        const candidate = join(folder, name);
        try {
            accessSync(candidate, constants.X_OK);
            return candidate;
        } catch {
            // not in this folder
        }
    }
    throw new Error(`${name} is not on PATH`);
}

export async function launch() {
    const profile = mkdtempSync(join(tmpdir(), 'nadrevo-chromium-'));
    const args = [
        '--headless',
        '--disable-gpu',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        `--user-data-dir=${profile}`,
    ];
    // Chromium's sandbox cannot start as root.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    const browser = await puppeteer.launch({
        executablePath: onPath('chromium'),
        headless: true,
        args,
    });
    // By then the browser has closed and written its last.
    process.on('exit', () => rmSync(profile, { recursive: true, force: true, maxRetries: 3 }));
    return browser;
}

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript' };

// The site's own files on 127.0.0.1, on a port of the system's choosing, each response with the
// headers given besides its type.
export async function serve(folder = site, headers = {}) {
    const server = createServer((request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, 'http://host').pathname));
        const file = join(folder, path.endsWith('/') ? `${path}index.html` : path);
        try {
            const body = readFileSync(file);
            response.writeHead(200, {
                'content-type': types[extname(file)] ?? 'application/octet-stream',
                ...headers,
            });
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

export const fileUrl = pathToFileURL(join(site, 'index.html')).href;

// A page whose console messages, failed loads and requests are kept for the test to judge.
export async function newPage(browser, { width = 1280, height = 900, scheme = 'light' } = {}) {
    const page = await browser.newPage();
    await page.setViewport({ width, height });
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    page.messages = [];
    page.requests = [];
    page.on('console', (message) => page.messages.push(`${message.type()}: ${message.text()}`));
    page.on('pageerror', (error) => page.messages.push(`pageerror: ${error.message}`));
    page.on('requestfailed', (request) => page.messages.push(`requestfailed: ${request.url()}`));
    page.on('request', (request) => page.requests.push(request.url()));
    return page;
}

// Opens the page at an address and waits for its first numbers.
export async function open(page, address) {
    await page.goto(address);
    await page.waitForSelector('#numbers li');
}

// What a page may have asked for: its own address, and the data: and blob: addresses it makes.
export function foreignRequests(page, origin) {
    return page.requests.filter(
        (address) =>
            !address.startsWith(origin) &&
            !address.startsWith('data:') &&
            !address.startsWith('blob:'),
    );
}

// Runs use with a new page, and then holds the page to a clean console and to requests of its own
// origin alone.
export function pageUser(browser) {
    return async (where, options, use) => {
        const page = await newPage(browser, options);
        try {
            await use(page);
            assert.deepEqual(page.messages, [], 'console messages');
            assert.deepEqual(foreignRequests(page, where.origin), [], 'requests to other origins');
        } finally {
            await page.close();
        }
    };
}

// Where the tests open the page from: the file on disk, and the static server.
export const originNames = ['file://', 'http://127.0.0.1'];

// The browser and the static server of a test file, started before its tests and ended after
// them. `places` follows originNames; `withPage` runs a use of a fresh page.
export function testBrowser() {
    const shared = {};
    let server;
    before(async () => {
        shared.browser = await launch();
        server = await serve();
        shared.places = [
            { address: fileUrl, origin: 'file://' },
            { address: server.url, origin: server.url },
        ];
        shared.withPage = pageUser(shared.browser);
    });
    after(async () => {
        await shared.browser.close();
        server.close();
    });
    return shared;
}
