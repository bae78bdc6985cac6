// Writes the package's scripts into OUT:
// node pack.mjs OUT MODULE.wasm VERSION SOURCE... [--inline SOURCE...] [--esm SOURCE...].
// Each source, an ES module, is copied and, unless it follows --esm, also written as CommonJS
// (name.cjs), with the sources after --inline written into it where it imports them, and the
// object of the module's instance (./nadrevo-slots.js) too. The WebAssembly module's bytes, as
// base64, are written into the ES modules where they import ./nadrevo-module.js, so that they load
// as the scripts load, with nothing to fetch; the package holds them once, in nadrevo.js, which
// CommonJS takes them from as module-text.cjs says. An ES module of their own would cost every
// import the loading of a second file, and a CommonJS one node's scan of it for its exports.
//
// The sources keep to a form that is turned into CommonJS line by line: imports alone on their
// line, and one export list at the end. Anything else is refused, so that no source is turned
// wrongly.
import { readFileSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';

const [out, module, version, ...sources] = process.argv.slice(2);

// The ES modules' import of the module's bytes, and what CommonJS has in its place.
const moduleImport = "import moduleText from './nadrevo-module.js';";
const moduleConst = "const moduleText = '";
const moduleTextCjs = readFileSync('module-text.cjs', 'utf8').trimEnd();

// A specifier of one of the package's scripts names its CommonJS twin.
const required = (from) => from.replace(/^(\.\/.*)\.js$/, '$1.cjs');

function commonJs(text, file) {
    const lines = [];
    const source = text.replace(/^export \{([^}]*)\};$/m, (_, names) => {
        const fields = names
            .split(',')
            .map((name) => name.trim())
            .filter(Boolean)
            .map((name) => name.replace(/^(\w+) as (\w+)$/, '$2: $1'));
        return `module.exports = { ${fields.join(', ')} };`;
    });
    for (const line of source.split('\n')) {
        let match;
        if (line === moduleImport) lines.push(moduleTextCjs);
        else if ((match = /^import (\{[^}]*\}|\w+) from '([^']+)';$/.exec(line)))
            lines.push(`const ${match[1]} = require('${required(match[2])}');`);
        else if (/^(import|export)\b/.test(line))
            throw new Error(`${file}: a line CommonJS has no form for: ${line}`);
        else lines.push(line);
    }
    return `'use strict';\n${lines.join('\n')}`;
}

const wasm = readFileSync(module);
const functions = WebAssembly.Module.exports(new WebAssembly.Module(wasm))
    .filter(({ kind }) => kind === 'function')
    .map(({ name }) => name);
// The instance's object, its functions under their C names with an underscore beside its memory's
// views and helpers (instance.js), written whole: an object that gains its properties one by one
// turns to a slow kind, and every call reads it.
const slots = ['memory', 'HEAPU8', 'HEAP32', 'HEAPU32', 'UTF8ToString', 'abandoned'];
const instance = [
    ...[...slots, ...functions.map((name) => `_${name}`)].map((slot) => `    ${slot}: null,`),
    `    version: '${version}',`,
];
const slotsScript = [
    `const instanceSlots = {\n${instance.join('\n')}\n};`,
    'export { instanceSlots };',
    '',
].join('\n');
const moduleScript = `// libnadrevo as WebAssembly: its bytes in base64.\n${moduleConst}${wasm.toString('base64')}';`;

// The sources after --inline are written into the scripts that import them, each once, for
// every file a script loads costs a fresh process about a third of a millisecond.
const inlined = new Map([['./nadrevo-slots.js', slotsScript]]);
const written = [];
let kind = 'both';
for (const file of sources) {
    if (file === '--inline' || file === '--esm') kind = file.slice(2);
    else if (kind === 'inline') inlined.set(`./${basename(file)}`, readFileSync(file, 'utf8'));
    else written.push([file, kind === 'esm']);
}

function withInlined(text, file, done = new Set()) {
    return text.replace(/^import \{([^}]*)\} from '([^']+)';\n/gm, (line, names, from) => {
        if (!inlined.has(from)) return line;
        if (done.has(from)) return '';
        done.add(from);
        const source = inlined.get(from);
        const exported = /^export \{([^}]*)\};\n/m.exec(source);
        if (!exported || / as /.test(exported[1]))
            throw new Error(
                `${from}, inlined into ${file}: one export list of plain names, please`,
            );
        return withInlined(source.replace(exported[0], ''), file, done);
    });
}

for (const [file, esmOnly] of written) {
    const text = withInlined(readFileSync(file, 'utf8'), file);
    const name = basename(file, '.js');
    writeFileSync(
        join(out, `${name}.js`),
        text.replace(moduleImport, () => moduleScript),
    );
    if (!esmOnly) writeFileSync(join(out, `${name}.cjs`), commonJs(text, file));
}
