// The package where JavaScript test suites and pages run: node's require and import, Jest as it
// comes and with jsdom, Vitest with the package's fixture, esbuild in a CommonJS project (as cjs
// for node and as iife for Chromium, from import and from require), webpack from require, vite,
// and pages under a strict content security policy.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, mkdtempSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { buildSync } from 'esbuild';
import webpack from 'webpack';
// The page's own browser helpers, with its puppeteer-core, installed by ./web.sh before these run.
import { launch, newPage, serve } from '../../web/test/browser.mjs';

const resolve = createRequire(import.meta.url).resolve;
// A bin of a package that exports none of its files.
const bin = (name, path) => join(dirname(resolve(`${name}/package.json`)), path);
const here = (path) => new URL(path, import.meta.url).pathname;
const first = 'B131459231 valid';

function run(args, { cwd = here('.'), env = {} } = {}) {
    const done = spawnSync(process.execPath, args, {
        cwd,
        env: { ...process.env, NADREVO_SEED: '', ...env, NO_COLOR: '1', CI: 'true' },
        encoding: 'utf8',
    });
    return { status: done.status, out: done.stdout + done.stderr };
}

const jest = (folder, env) =>
    run([bin('jest', 'bin/jest.js'), '--rootDir', here(`setups/${folder}`)], { env });
const vitest = (folder, env) =>
    run([resolve('vitest/vitest.mjs'), 'run', '--root', here(`setups/${folder}`)], { env });
// esbuild's bundle of the CommonJS project's script, with its warnings.
function bundle(format, outfile, script = 'app.js') {
    const { warnings } = buildSync({
        entryPoints: [here(`setups/commonjs/${script}`)],
        bundle: true,
        format,
        platform: format === 'cjs' ? 'node' : 'browser',
        outfile,
        logLevel: 'silent',
    });
    return warnings;
}

test('require and import give the first number in a CommonJS project', () => {
    const call = `generateOne({ kind: 'national', region: 'B', sex: 'male', seed: 1000000000 })`;
    const cwd = here('setups/commonjs');
    const required = run(['-e', `console.log(require('nadrevo').${call})`], { cwd });
    assert.deepEqual(required, { status: 0, out: 'B131459231\n' });
    const imported = run(
        [
            '--input-type=module',
            '-e',
            `import { generateOne } from 'nadrevo'; console.log(${call})`,
        ],
        { cwd },
    );
    assert.deepEqual(imported, { status: 0, out: 'B131459231\n' });
});

test('Jest as it comes and with jsdom runs tests that use the package', () => {
    const done = jest('commonjs');
    assert.equal(done.status, 0, done.out);
    assert.match(done.out, /Tests:\s+3 passed, 3 total/);
});

test('Vitest runs tests with the fixture and the arbitraries', () => {
    const done = vitest('vitest');
    assert.equal(done.status, 0, done.out);
    assert.match(done.out, /Tests\s+2 passed/);
});

// The seed a failed run tells, and the number the test drew, which its message shows.
function failure(done, drawn) {
    assert.equal(done.status, 1, done.out);
    const seed = /replay with NADREVO_SEED=(\d+)/.exec(done.out)?.[1];
    const number = drawn.exec(done.out)?.[1];
    assert.ok(seed && number, done.out);
    return { seed, number };
}

test('a failing test tells its seed, and NADREVO_SEED replays it', () => {
    for (const [runner, folder, drawn] of [
        [jest, 'jest-replay', /Received: "(\d{8})"/],
        [vitest, 'vitest-replay', /Received: "([A-Z]{2}\d{14})"/],
    ]) {
        const failed = failure(runner(folder), drawn);
        const again = failure(runner(folder, { NADREVO_SEED: failed.seed }), drawn);
        assert.deepEqual(again, failed, folder);
        const other = failure(
            runner(folder, { NADREVO_SEED: String(Number(failed.seed) + 1) }),
            drawn,
        );
        assert.notEqual(other.number, failed.number, folder);
    }
});

test('esbuild bundles it for node from a CommonJS project, as cjs', () => {
    const out = join(mkdtempSync(join(tmpdir(), 'nadrevo-esbuild-')), 'app.cjs');
    assert.deepEqual(bundle('cjs', out), []);
    assert.deepEqual(run([out]), { status: 0, out: `${first}\n` });
});

// webpack's bundle for the browser of the script, with its warnings and errors.
function webpackBundle(script, folder) {
    const config = {
        mode: 'production',
        target: 'web',
        entry: here(`setups/commonjs/${script}`),
        output: { path: folder, filename: 'app.js' },
    };
    return new Promise((done, fail) =>
        webpack(config, (error, stats) => {
            if (error) return fail(error);
            const { warnings, errors } = stats.toJson({ all: false, warnings: true, errors: true });
            done([...warnings, ...errors].map(({ message }) => message));
        }),
    );
}

test('a script that requires it is bundled without a warning, and runs', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'nadrevo-required-'));
    for (const format of ['cjs', 'iife']) {
        const out = join(folder, `${format}.js`);
        assert.deepEqual(bundle(format, out, 'required.js'), [], format);
        assert.deepEqual(run([out]), { status: 0, out: `${first}\n` }, format);
    }
    assert.deepEqual(await webpackBundle('required.js', folder), []);
    assert.deepEqual(run([join(folder, 'app.js')]), { status: 0, out: `${first}\n` });
});

// Each page under the policy.
const served = (folder, policy) => serve(folder, { 'content-security-policy': policy });
const strict = "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'";
let browser;

before(async () => {
    browser = await launch();
});
after(() => browser?.close());

// What the page at url shows, and the errors it met.
async function shown(url) {
    const page = await newPage(browser);
    await page.goto(url, { waitUntil: 'load' });
    const text = await page.evaluate(() => document.body.textContent.trim());
    await page.close();
    return { text, errors: page.messages.filter((line) => /^(error|pageerror)/.test(line)) };
}

test("an esbuild iife bundle runs in Chromium under a strict policy with 'wasm-unsafe-eval'", async () => {
    const folder = mkdtempSync(join(tmpdir(), 'nadrevo-iife-'));
    copyFileSync(here('setups/commonjs/index.html'), join(folder, 'index.html'));
    assert.deepEqual(bundle('iife', join(folder, 'app.js')), []);
    const site = await served(folder, strict);
    const withoutWasm = await served(folder, "default-src 'none'; script-src 'self'");
    try {
        assert.deepEqual(await shown(site.url), { text: first, errors: [] });
        // Without it, the policy refuses to compile the module, which the page then says.
        const refused = await shown(withoutWasm.url);
        assert.equal(refused.text, '');
        assert.match(refused.errors.join('\n'), /WebAssembly|wasm-unsafe-eval/);
    } finally {
        site.close();
        withoutWasm.close();
    }
});

test('a vite build runs in Chromium under the same policy', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'nadrevo-vite-'));
    const built = run([
        bin('vite', 'bin/vite.js'),
        'build',
        here('setups/vite'),
        '--base',
        './',
        '--outDir',
        folder,
        '--logLevel',
        'warn',
    ]);
    assert.equal(built.status, 0, built.out);
    const site = await served(folder, strict);
    try {
        assert.deepEqual(await shown(site.url), { text: first, errors: [] });
    } finally {
        site.close();
    }
});
