// The numbers a seed gives are stable within a major version: every kind's first numbers for a
// few seeds, made to fail too, by index and from a stream, are held to golden.json. A change to
// that file is a new major version.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { generate, kinds, numberAt, seeded } from 'nadrevo';

const seeds = [0, 1, 1000000000, 4294967295];

function numbersNow() {
    const made = {};
    for (const { name: kind } of kinds()) {
        made[kind] = {
            seeds: Object.fromEntries(
                seeds.map((seed) => [seed, generate({ kind, seed, count: 5 })]),
            ),
            invalid: generate({ kind, invalid: 'any', seed: 1, count: 5 }),
            unique: generate({ kind, unique: true, seed: 1, count: 5 }),
            first: [0, 1, 2].map((index) => numberAt({ kind }, index)),
            stream: (({ generateOne }) => [1, 2, 3].map(() => generateOne({ kind })))(seeded(7)),
        };
    }
    return made;
}

test("every kind's first numbers for a few seeds are those of golden.json", () => {
    const golden = JSON.parse(readFileSync(new URL('golden.json', import.meta.url), 'utf8'));
    assert.deepEqual(numbersNow(), golden);
});
