// The table of option requests every front end is held to: the same verdict, and the same
// message after the call's name, as the library gives.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { complete, decode, generate, options, validate } from 'nadrevo';

const requests = JSON.parse(readFileSync(new URL('requests.json', import.meta.url)));
const numbers = options();

// The table's texts as JavaScript gives them: numbers as numbers, flags as booleans.
function given(command, texts) {
    const values = {};
    for (const [name, text] of Object.entries(texts)) {
        const taken = numbers[command][name];
        if (taken?.length === 0) values[name] = Number(text);
        else if (taken?.includes('true')) values[name] = text === 'true';
        else values[name] = text;
    }
    return values;
}

const calls = {
    generate: (options) => generate(options),
    validate: (options) => validate('A123456789', options),
    complete: (options) => complete('0459525', options),
    decode: (options) => decode('A123456789', options),
};

test('each request of the table gets its verdict and message', () => {
    assert.ok(requests.length > 0);
    for (const { command, options: texts, refused } of requests) {
        const call = () => calls[command](given(command, texts));
        const shown = `${command} ${JSON.stringify(texts)}`;
        if (refused === null) assert.doesNotThrow(call, shown);
        else assert.throws(call, { message: `${command}: ${refused}` }, shown);
    }
});

test('the declarations name the values the library takes', () => {
    const declarations = readFileSync(
        new URL('node_modules/nadrevo/nadrevo.d.ts', import.meta.url),
        'utf8',
    );
    const union = (name) =>
        [...declarations.match(new RegExp(`type ${name} =([^;]*);`))[1].matchAll(/'([^']*)'/g)].map(
            (match) => match[1],
        );
    const generateOptions = numbers.generate;
    assert.deepEqual(union('KindName'), generateOptions.kind);
    assert.deepEqual(union('Sex'), generateOptions.sex);
    assert.deepEqual(union('Category'), generateOptions.category);
    // The rules of validate and complete; generate's business numbers also take current-only.
    assert.deepEqual(union('Rule'), numbers.validate.rule);
    assert.deepEqual(union('InvalidReason'), generateOptions.invalid);
});
