// Builds the page: node build.mjs NODE_MODULES OUT_DIR. The page's modules and the nadrevo
// package installed in NODE_MODULES become one script, inlined with the style into
// OUT_DIR/index.html, so that the page is one file that works from disk and from any host. Its
// content security policy allows that script and style alone, by their hashes.
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { deflateRawSync } from 'node:zlib';
import * as esbuild from 'esbuild';
import { base85 } from './src/inflate.js';

const [nodeModules, out] = process.argv.slice(2);
if (!out) {
    console.error('usage: node build.mjs NODE_MODULES OUT_DIR');
    process.exit(2);
}
const source = fileURLToPath(new URL('src/', import.meta.url));

// Bytes as the page's inflater reads them (src/inflate.js): each four, the last padded with
// zeros, as five characters of base 85, a quarter more where base64 takes a third.
function base85Text(bytes) {
    const padded = Buffer.alloc(Math.ceil(bytes.length / 4) * 4);
    bytes.copy(padded);
    let text = '';
    for (let at = 0; at < padded.length; at += 4) {
        let word = padded.readUInt32BE(at);
        const group = [];
        for (let i = 0; i < 5; ++i, word = Math.floor(word / 85)) group.unshift(base85[word % 85]);
        text += group.join('');
    }
    return text;
}

// The package holds its WebAssembly as base64 text, which an npm tarball compresses; a page is not
// always served compressed and never from disk, so the page holds it deflated, and inflates it into
// the text the package reads when it loads. The text is found by the module's first bytes, "\0asm"
// in base64, in whichever of the package's scripts holds it.
const deflatedModule = {
    name: 'deflated-module',
    setup(build) {
        let found = 0;
        build.onStart(() => {
            found = 0;
        });
        build.onLoad({ filter: /[\\/]nadrevo[\\/][^\\/]+\.js$/ }, ({ path }) => {
            const text = readFileSync(path, 'utf8');
            const literal = /'(AGFzbQ[A-Za-z0-9+/=]*)'/g;
            if (!literal.test(text)) return undefined;
            const inflater = JSON.stringify(join(source, 'inflate.js'));
            const contents = text.replace(literal, (_, base64) => {
                ++found;
                const bytes = Buffer.from(base64, 'base64');
                const deflated = deflateRawSync(bytes, { level: 9 });
                return `inflatedText('${base85Text(deflated)}', ${deflated.length}, ${bytes.length})`;
            });
            return {
                contents: `import { inflatedText } from ${inflater};\n${contents}`,
                loader: 'js',
            };
        });
        build.onEnd(() => {
            if (found !== 1)
                throw new Error(`the page holds ${found} WebAssembly modules, not one`);
        });
    },
};

const bundle = await esbuild.build({
    entryPoints: [join(source, 'main.js')],
    bundle: true,
    format: 'esm',
    platform: 'browser',
    target: 'es2022',
    minify: true,
    legalComments: 'none',
    nodePaths: [nodeModules],
    plugins: [deflatedModule],
    write: false,
});
const script = bundle.outputFiles[0].text.trimEnd();
const style = (
    await esbuild.transform(readFileSync(join(source, 'style.css'), 'utf8'), {
        loader: 'css',
        minify: true,
    })
).code.trimEnd();
if (/<\/script/i.test(script) || /<\/style/i.test(style))
    throw new Error('the script or style would end its element early');

const hash = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;
const policy = [
    "default-src 'none'",
    `script-src ${hash(script)} 'wasm-unsafe-eval'`,
    `style-src ${hash(style)}`,
    // The icon is empty data, so that no browser asks the host for one.
    'img-src data:',
    "base-uri 'none'",
    "form-action 'none'",
].join('; ');

// The template's indentation left out: a run of white space that holds a line break shows as one
// space however long it is, outside a pre element or a text area's text, of which it has none.
const template = readFileSync(join(source, 'index.html'), 'utf8').replace(/\n\s*/g, '\n');
if (/<pre\b|<textarea[^>]*>[^<]/i.test(template))
    throw new Error('index.html: white space that shows as it is written');
const slots = ['@POLICY@', '<style></style>', '<script type="module"></script>'];
if (!slots.every((slot) => template.includes(slot)))
    throw new Error(`index.html must hold ${slots.join(', ')}`);
const page = template
    .replace('@POLICY@', () => policy)
    .replace('<style></style>', () => `<style>${style}</style>`)
    .replace('<script type="module"></script>', () => `<script type="module">${script}</script>`);
mkdirSync(out, { recursive: true });
writeFileSync(join(out, 'index.html'), page);
console.log(join(out, 'index.html'), Buffer.byteLength(page), 'bytes');
