// The declarations: a strict TypeScript consumer compiles, and a wrong option does not.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { test } from 'node:test';

const tsc = createRequire(import.meta.url).resolve('typescript/bin/tsc');

function compile(file) {
    return spawnSync(
        process.execPath,
        [
            tsc,
            '--noEmit',
            '--strict',
            '--module',
            'nodenext',
            '--target',
            'es2022',
            new URL(file, import.meta.url).pathname,
        ],
        { encoding: 'utf8' },
    );
}

test('a strict TypeScript consumer compiles', () => {
    const run = compile('types/consumer.ts');
    assert.equal(run.status, 0, run.stdout + run.stderr);
});

test('an option the kind does not take fails to compile', () => {
    const run = compile('types/wrong-option.ts');
    assert.notEqual(run.status, 0);
    assert.match(run.stdout, /'sex' does not exist in type/);
});
