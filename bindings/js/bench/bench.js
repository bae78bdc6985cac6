// The package beside taiwan-id-validator under node, on a million numbers, in one run: each
// round runs every row once, so that a busy machine slows all alike, and each row's median of
// the rounds is shown, with the package's size. Run by ./web.sh bench.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { generate, generateIter, kinds, validate } from 'nadrevo';
import * as judge from 'taiwan-id-validator';

const million = 1_000_000;
const rounds = 7;
// What the runs gave, so that none of their work can be left out.
let sink = 0;

// Each run starts with the garbage of the one before collected (node --expose-gc), so that no
// row pays for another's.
function seconds(run) {
    globalThis.gc?.();
    const start = process.hrtime.bigint();
    sink += run();
    return Number(process.hrtime.bigint() - start) / 1e9;
}

function folderBytes(folder) {
    return readdirSync(folder, { withFileTypes: true }).reduce(
        (sum, entry) =>
            sum +
            (entry.isDirectory()
                ? folderBytes(join(folder, entry.name))
                : statSync(join(folder, entry.name)).size),
        0,
    );
}

// Every kind taking turns, as a mixed list to check would have them.
const kindNames = kinds().map(({ name }) => name);
const mixed = [];
for (let i = 0; mixed.length < million; ++i)
    mixed.push(...generate({ kind: kindNames[i % kindNames.length], count: 1000, seed: i }));
const national = generate({ count: million, seed: 1 });
// The same with the check digit one off: each invalid, with its message.
const wrong = national.map((number) => number.slice(0, 9) + ((Number(number[9]) + 1) % 10));
// National numbers that fail for every reason, as a list of bad input has them, and the valid ones
// taking turns with them.
const faults = generate({ invalid: 'any', count: million, seed: 3 });
const halfValid = national.map((number, i) => (i % 2 ? number : faults[i]));
const outside = {
    national: judge.isIdCardNumber,
    resident: judge.isIdCardNumber,
    'resident-old': judge.isIdCardNumber,
    business: judge.isBan,
    certificate: judge.isCdcNumber,
    'mobile-barcode': judge.isMobileBarcode,
    'donation-code': judge.isDonateCode,
};
// The outside validator checks one kind a call: the kind is taken as known for it.
const mixedJudges = mixed.map(
    (_, i) => outside[kindNames[Math.floor(i / 1000) % kindNames.length]],
);

// How many of the numbers the call says yes to.
function yes(numbers, call) {
    let count = 0;
    let i = 0;
    for (const number of numbers) count += call(number, i++) ? 1 : 0;
    return count;
}

const rows = [
    ['validate, 1M national, one call a number', () => yes(national, (n) => validate(n).valid)],
    ['validate, 1M national, one call for all', () => yes(validate(national), (r) => r.valid)],
    ['taiwan-id-validator isIdCardNumber, 1M national', () => yes(national, judge.isIdCardNumber)],
    [
        'taiwan-id-validator validateIdCardNumber, 1M national',
        () => yes(national, (n) => judge.validateIdCardNumber(n).valid),
    ],
    [
        'taiwan-id-validator validateIdCardNumber, into an array',
        () => yes(national.map(judge.validateIdCardNumber), (r) => r.valid),
    ],
    [
        'validate, 1M invalid national, one call a number',
        () => yes(wrong, (n) => validate(n).valid),
    ],
    [
        'taiwan-id-validator validateIdCardNumber, 1M invalid',
        () => yes(wrong, (n) => judge.validateIdCardNumber(n).valid),
    ],
    [
        'validate, 1M invalid national, message read',
        () => yes(wrong, (n) => validate(n).message.length),
    ],
    [
        'validate, 1M national of mixed faults, one call a number',
        () => yes(faults, (n) => validate(n).valid),
    ],
    [
        'taiwan-id-validator validateIdCardNumber, 1M mixed faults',
        () => yes(faults, (n) => judge.validateIdCardNumber(n).valid),
    ],
    ['validate, 1M national, half of them invalid', () => yes(halfValid, (n) => validate(n).valid)],
    [
        'taiwan-id-validator validateIdCardNumber, half invalid',
        () => yes(halfValid, (n) => judge.validateIdCardNumber(n).valid),
    ],
    ['validate, 1M mixed kinds, one call a number', () => yes(mixed, (n) => validate(n).valid)],
    ['validate, 1M mixed kinds, one call for all', () => yes(validate(mixed), (r) => r.valid)],
    [
        'taiwan-id-validator, 1M mixed, its check of the kind',
        () => yes(mixed, (n, i) => mixedJudges[i](n)),
    ],
    ['generate 1M national into an array', () => generate({ count: million, seed: 2 }).length],
    [
        'generate 1M national, iterated',
        () => yes(generateIter({ count: million, seed: 2 }), Boolean),
    ],
    [
        'generate 1M business, unique, into an array',
        () => generate({ kind: 'business', count: million, seed: 2, unique: true }).length,
    ],
];
const times = rows.map(() => []);
for (let round = 0; round < rounds; ++round)
    rows.forEach(([, run], row) => times[row].push(seconds(run)));
console.log(`node ${process.version}, median of ${rounds} rounds`);
rows.forEach(([name], row) => {
    const median = times[row].sort((a, b) => a - b)[rounds >> 1];
    console.log(`${name.padEnd(56)} ${median.toFixed(3)} s`);
});

// Loading, in fresh processes, the median of 21 of each: by require, and by import after the
// loader's own start, which every ES module pays; the package also with its first call, which
// compiles the WebAssembly. The processes of each package take turns, so that a busy machine
// slows all alike. A package of nothing, loaded the same way, is the floor every package pays
// for being found and read: what a package costs of its own is its time beyond that floor.
const loadRuns = 21;
const empty = 'nadrevo-bench-empty';
mkdirSync(join('node_modules', empty), { recursive: true });
writeFileSync(
    join('node_modules', empty, 'package.json'),
    JSON.stringify({ name: empty, exports: { import: './empty.mjs', require: './empty.cjs' } }),
);
writeFileSync(join('node_modules', empty, 'empty.mjs'), 'export {};\n');
writeFileSync(join('node_modules', empty, 'empty.cjs'), '\n');

function loadMilliseconds(esm, before, codes) {
    const args = codes.map((code) => {
        const timed = `${before}; const start = process.hrtime.bigint(); ${code};
            process.stdout.write(String(Number(process.hrtime.bigint() - start) / 1e6));`;
        return esm ? ['--input-type=module', '-e', timed] : ['-e', timed];
    });
    const times = codes.map(() => []);
    for (let run = 0; run < loadRuns; ++run)
        args.forEach((each, i) => times[i].push(Number(execFileSync(process.execPath, each))));
    return times.map((each) => each.sort((a, b) => a - b)[loadRuns >> 1]);
}
const loads = [
    ['require', false, '', (name) => `require('${name}')`],
    ['import', true, "await import('data:text/javascript,')", (name) => `await import('${name}')`],
];
for (const [how, esm, before, load] of loads) {
    const packages = [
        ['nadrevo', load('nadrevo')],
        ['nadrevo and a first call', `(${load('nadrevo')}).validate('A123456789')`],
        ['taiwan-id-validator', load('taiwan-id-validator')],
        ['an empty package', load(empty)],
    ];
    const milliseconds = loadMilliseconds(
        esm,
        before,
        packages.map(([, code]) => code),
    );
    packages.forEach(([name], i) =>
        console.log(`${`${how} ${name}, fresh node`.padEnd(56)} ${milliseconds[i].toFixed(2)} ms`),
    );
    const floor = milliseconds[packages.length - 1];
    for (const i of [0, 2])
        console.log(
            `${`${how} ${packages[i][0]}, beyond an empty package`.padEnd(56)} ` +
                `${(milliseconds[i] - floor).toFixed(2)} ms`,
        );
}

const installed = dirname(createRequire(import.meta.url).resolve('nadrevo/package.json'));
const tarball = readdirSync('..').find((name) => /^nadrevo-.*\.tgz$/.test(name));
console.log(
    `package: ${statSync(join('..', tarball)).size} bytes packed, ${folderBytes(installed)} unpacked`,
);
if (sink === 0) console.log('nothing measured');
