// The declarations: a strict TypeScript consumer compiles, as an ES module and as CommonJS, and
// each misuse fails with an error that names it.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { kinds } from 'nadrevo';

const tsc = createRequire(import.meta.url).resolve('typescript/bin/tsc');

// Compiles the file alone, without the @types packages the test tools bring, which would only make
// it slower.
function compile(file, options = {}) {
    const project = join(mkdtempSync(join(tmpdir(), 'nadrevo-types-')), 'tsconfig.json');
    const compilerOptions = { noEmit: true, strict: true, module: 'nodenext', target: 'es2022' };
    writeFileSync(
        project,
        JSON.stringify({
            compilerOptions: { ...compilerOptions, types: [], ...options },
            files: [new URL(file, import.meta.url).pathname],
        }),
    );
    return spawnSync(process.execPath, [tsc, '-p', project], { encoding: 'utf8' });
}

test('a strict TypeScript consumer compiles as an ES module and as CommonJS', () => {
    const esm = compile('types/consumer.ts', { traceResolution: true });
    assert.equal(esm.status, 0, esm.stdout + esm.stderr);
    assert.match(esm.stdout, /resolved to '[^']*nadrevo\.d\.ts'/);
    const cjs = compile('types/consumer.cts', { traceResolution: true });
    assert.equal(cjs.status, 0, cjs.stdout + cjs.stderr);
    assert.match(cjs.stdout, /resolved to '[^']*nadrevo\.d\.cts'/);
});

test("the numbers take iterator helpers where the runtime's library has them", () => {
    const run = compile('types/iterator-helpers.ts', { lib: ['esnext'] });
    assert.equal(run.status, 0, run.stdout + run.stderr);
});

test('each misuse fails to compile with an error that names it', () => {
    const misuses = [
        ['types/wrong-option.ts', [/'sex' does not exist in type/]],
        ['types/wrong-validate-option.ts', [/'klean' does not exist in type 'ValidateOptions'/]],
        ['types/wrong-region.ts', [/wrong-region\.ts\(4,/, /wrong-region\.ts\(5,/]],
        ['types/wrong-narrowing.ts', [/Type 'Reason \| null' is not assignable to type 'Reason'/]],
    ];
    for (const [file, errors] of misuses) {
        const run = compile(file);
        assert.notEqual(run.status, 0, file);
        for (const error of errors) assert.match(run.stdout, error, file);
    }
});

test('the declared kind names are the kinds the library lists, in its order', () => {
    const declared = readFileSync(
        new URL('node_modules/nadrevo/nadrevo.d.ts', import.meta.url),
        'utf8',
    );
    const names = declared.match(/export type KindName =([^;]*);/)[1];
    assert.deepEqual(
        [...names.matchAll(/'([^']+)'/g)].map((match) => match[1]),
        kinds().map(({ name }) => name),
    );
});
