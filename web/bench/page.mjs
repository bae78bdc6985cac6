// The page's speed in headless chromium, in one run: the time from navigation to the first
// generated number shown, from disk and from a static server on 127.0.0.1; and the time to judge
// a pasted list of 100,000 numbers and show the result, beside the text area's own time to take
// the text and the CLI's on the same lines. Also the page's size. node bench/page.mjs [RUNS]
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { cli, fileUrl, launch, newPage, serve, site } from '../test/browser.mjs';
import { cliOutput } from '../test/cli.mjs';

const runs = Number(process.argv[2] ?? 15);
const kinds = [
    'national',
    'resident',
    'resident-old',
    'business',
    'certificate',
    'mobile-barcode',
    'donation-code',
];

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

// 100,000 lines of every kind in turn, every tenth with its last character changed: wrong for
// the kinds with a check digit.
function pastedList() {
    const each = kinds.map((kind) =>
        cliOutput(['generate', '--kind', kind, '--count', '14286', '--seed', '1'])
            .trimEnd()
            .split('\n'),
    );
    const lines = [];
    for (let at = 0; lines.length < 100000; ++at) {
        const line = each[at % kinds.length][Math.floor(at / kinds.length)];
        lines.push(at % 10 === 9 ? line.slice(0, -1) + (line.at(-1) === '0' ? '1' : '0') : line);
    }
    return lines.join('\n') + '\n';
}

const browser = await launch();
const server = await serve();
const rows = [];

for (const [name, address] of [
    ['file://', fileUrl],
    ['http://127.0.0.1', server.url],
]) {
    const times = [];
    for (let run = 0; run < runs; ++run) {
        const page = await newPage(browser);
        await page.evaluateOnNewDocument(() => {
            new MutationObserver((_, observer) => {
                if (document.querySelector('#numbers li')) {
                    window.firstNumberAt = performance.now();
                    observer.disconnect();
                }
            }).observe(document, { childList: true, subtree: true });
        });
        await page.goto(address);
        await page.waitForSelector('#numbers li');
        times.push(await page.evaluate(() => window.firstNumberAt));
        await page.close();
    }
    rows.push([
        `navigation to the first number, ${name}`,
        median(times),
        Math.max(...times),
        '200',
    ]);
}

const list = pastedList();
const page = await newPage(browser);
await page.goto(fileUrl);
await page.waitForSelector('#numbers li');
const taken = [];
const judged = [];
for (let run = 0; run < 5; ++run) {
    const [take, judge] = await page.evaluate(async (text) => {
        const input = document.getElementById('check-input');
        const frames = () =>
            new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
        input.value = '';
        input.dispatchEvent(new Event('input'));
        await frames();
        // The text area's own work first, then the page's: the lines judged, and the frame that
        // shows the counts and the table.
        const start = performance.now();
        input.value = text;
        await frames();
        const typed = performance.now();
        input.dispatchEvent(new Event('input'));
        await frames();
        return [typed - start, performance.now() - typed];
    }, list);
    taken.push(take);
    judged.push(judge);
}
const summary = await page.$eval('#check-summary', (status) => status.textContent);
rows.push(['100,000 pasted lines judged and shown', median(judged), Math.max(...judged), '1000']);
rows.push([
    "the same lines taken by the text area (the browser's own)",
    median(taken),
    Math.max(...taken),
    '',
]);
await page.close();

const started = process.hrtime.bigint();
spawnSync(cli, ['validate'], { input: list, stdio: ['pipe', 'ignore', 'ignore'] });
rows.push([
    'the same lines, nadrevo-cli validate',
    Number(process.hrtime.bigint() - started) / 1e6,
    '',
    '',
]);
await browser.close();
server.close();

const bytes = readFileSync(join(site, 'index.html'));
console.log(`page: ${bytes.length} bytes (${gzipSync(bytes).length} gzipped), goal 150000 bytes`);
console.log(`medians of ${runs} navigations and 5 judgings; ${summary}`);
console.log('| what | median ms | max ms | goal ms |\n|---|---|---|---|');
for (const [what, middle, most, goal] of rows)
    console.log(
        `| ${what} | ${middle.toFixed(1)} | ${most === '' ? '' : most.toFixed(1)} | ${goal} |`,
    );
