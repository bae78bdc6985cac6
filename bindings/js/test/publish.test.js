// What npm would publish: every file an entry needs, each of them needed, and no warning but the
// one a dry run without an account gives.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, normalize } from 'node:path';
import { test } from 'node:test';

const folder = dirname(createRequire(import.meta.url).resolve('nadrevo/package.json'));

// The files the package.json names, and those their scripts load, one from another.
function needed() {
    const manifest = JSON.parse(readFileSync(join(folder, 'package.json'), 'utf8'));
    const named = [];
    const walk = (value) =>
        typeof value === 'string' ? named.push(value) : Object.values(value).forEach(walk);
    walk([manifest.main, manifest.types, manifest.exports]);
    const files = new Set(['package.json', 'README.md', 'LICENSE']);
    const pending = named.filter((path) => path.startsWith('./')).map((path) => normalize(path));
    while (pending.length > 0) {
        const file = pending.pop();
        if (files.has(file)) continue;
        files.add(file);
        if (!/\.c?js$/.test(file)) continue;
        const text = readFileSync(join(folder, file), 'utf8');
        for (const [, path] of text.matchAll(/(?:from |require\()'(\.\/[^']+)'/g))
            pending.push(normalize(join(dirname(file), path)));
    }
    return [...files].sort();
}

test('npm publish --dry-run lists the files the entries need, and only those', () => {
    const run = spawnSync('npm', ['publish', '--dry-run', '--json'], {
        cwd: folder,
        encoding: 'utf8',
    });
    assert.equal(run.status, 0, run.stderr);
    const warnings = run.stderr.split('\n').filter((line) => /warn/i.test(line));
    assert.deepEqual(
        warnings.filter((line) => !/requires you to be logged in/.test(line)),
        [],
    );
    const listed = JSON.parse(run.stdout.slice(run.stdout.indexOf('{')));
    const files = (listed.files ?? listed.nadrevo.files).map(({ path }) => path).sort();
    assert.deepEqual(files, needed());
});
