// Bad options throw, with the reason; bad numbers are results.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { inspect } from 'node:util';
import { complete, decode, generate, generateIter, generateOne, kinds, validate } from 'nadrevo';

const badCalls = [
    [() => generate('national'), TypeError, /options must be an object/],
    [() => generate({ colour: 'red' }), TypeError, /no option "colour"/],
    [
        () => generate({ kind: 'passport' }),
        RangeError,
        /no kind "passport"; the kinds are national, /,
    ],
    [() => generate({ kind: 7 }), TypeError, /kind must be a string/],
    [
        () => generate({ kind: 'business', sex: 'male' }),
        TypeError,
        /sex does not apply to business numbers/,
    ],
    [
        () => generate({ kind: 'business', region: 'A' }),
        TypeError,
        /region does not apply to business/,
    ],
    [() => generate({ kind: 'national', category: '7' }), TypeError, /category does not apply/],
    [() => generate({ kind: 'resident', rule: 'both' }), TypeError, /rule does not apply/],
    [() => generate({ kind: 'certificate', sex: 'any' }), TypeError, /sex does not apply/],
    [() => generate({ region: 'AB' }), RangeError, /no region "AB"/],
    [() => generate({ region: 22 }), RangeError, /no region "22"/],
    [() => generate({ region: '' }), RangeError, /no region ""/],
    [() => generate({ region: 'B\0junk' }), RangeError, /^generate: region contains a NUL byte$/],
    [() => generate({ invalid: 'any\0' }), RangeError, /^generate: invalid contains a NUL byte$/],
    [() => generate({ region: true }), TypeError, /region must be a string or a number/],
    [() => generate({ sex: 'other' }), RangeError, /sex must be male, female or any, not "other"/],
    [
        () => generate({ kind: 'resident', category: '10' }),
        RangeError,
        /category must be .* not "10"/,
    ],
    [
        () => generate({ kind: 'business', rule: 'strict' }),
        RangeError,
        /rule must be current, legacy, both or current-only, not "strict"/,
    ],
    [
        () => validate('04595252', { rule: 'strict' }),
        RangeError,
        /validate: rule must be current, legacy or both, not "strict"/,
    ],
    [() => validate('04595252', { rule: 5 }), TypeError, /rule must be a string/],
    [() => generate({ count: 0 }), RangeError, /count must be a whole number from 1 to/],
    [() => generate({ count: 2.5 }), RangeError, /count must be a whole number/],
    [() => generate({ count: -5 }), RangeError, /count must be a whole number/],
    [() => generate({ count: 2 ** 64 }), RangeError, /count must be a whole number/],
    [() => generate({ count: '5' }), TypeError, /count must be a number/],
    [() => generate({ seed: 2.5 }), RangeError, /seed must be a whole number, not 2.5/],
    [() => generate({ seed: NaN }), RangeError, /seed must be a whole number/],
    [() => generate({ seed: '1' }), TypeError, /seed must be a number, not string/],
    [() => generate({ seed: 1, rng: Math.random }), TypeError, /seed and rng do not go together/],
    [() => generate({ rng: 0.5 }), TypeError, /rng must be a function, not number/],
    [() => generateOne({ rng: () => 1.5 }), RangeError, /rng must give numbers from 0 up to 1/],
    [() => generateOne({ count: 2 }), TypeError, /generateOne: no option "count"/],
    [
        () => generate({ count: 2 ** 32 }),
        RangeError,
        /count 4294967296 is more than an array holds \(4294967295\); generateIter/,
    ],
    [() => generate({ unique: 'yes' }), TypeError, /unique must be true or false/],
    [() => generate({ iterate: 1 }), TypeError, /iterate must be true or false/],
    [
        () => generate({ region: 'A', sex: 'male', unique: true, count: 10000001 }),
        RangeError,
        /allow 10000000 distinct national numbers, fewer than count 10000001/,
    ],
    [
        () => generate({ region: 'A', sex: 'male', unique: true, count: 10000001, lang: 'zh-TW' }),
        RangeError,
        /只有 10000000 個不同的國民身分證統一編號，少於 count 10000001/,
    ],
    [
        () => generate({ kind: 'donation-code', unique: true, count: 11111001 }),
        RangeError,
        /allow 11111000 distinct/,
    ],
    [() => generateIter({ sex: 'other' }), RangeError, /sex must be/],
    [
        () => generate({ invalid: 'wrong' }),
        RangeError,
        /invalid must be check-digit, length, character or any, not "wrong"/,
    ],
    [() => generate({ invalid: 3 }), TypeError, /generate: invalid must be a string/],
    [
        () => generate({ kind: 'certificate', invalid: 'check-digit' }),
        RangeError,
        /check-digit does not apply to certificate numbers/,
    ],
    [
        () => generate({ invalid: 'length', unique: true }),
        RangeError,
        /unique does not go with invalid/,
    ],
    [
        () => validate('A123456789', { clean: 'yes' }),
        TypeError,
        /validate: clean must be true or false/,
    ],
    [() => complete(5), TypeError, /complete: a text must be a string, not number/],
    [() => validate('A123456789', { kinds: 'national' }), TypeError, /kinds must be an array/],
    [
        () => validate('A123456789', { kinds: ['national', 'passport'] }),
        RangeError,
        /^validate: no kind "passport"; the kinds are /,
    ],
    [() => validate('A', { kinds: [3] }), TypeError, /kinds\[0\] must be a string, not number/],
    [() => validate('A123456789', { colour: 'red' }), TypeError, /no option "colour"/],
    [() => decode(null), TypeError, /decode: a text must be a string/],
    [
        () => complete('0459525', { rule: 'current', colour: 'red' }),
        TypeError,
        /^complete: no option "colour"; complete takes kinds and rule$/,
    ],
    [() => complete('0459525', { rule: 'strict' }), RangeError, /complete: rule must be/],
    [() => complete('0459525', { kinds: ['passport'] }), RangeError, /no kind "passport"/],
    [
        () => decode('A123456789', { rule: 'current' }),
        TypeError,
        /^decode: no option "rule"; decode takes none$/,
    ],
];

test('a bad option throws a TypeError or a RangeError that says what is wrong', () => {
    for (const [call, type, message] of badCalls)
        assert.throws(call, { constructor: type, message }, call.toString());
});

test('bad numbers are results, not exceptions', () => {
    const cases = [
        ['', 'blank', null],
        ['A12\x00456789', 'nul-byte', null],
        ['\x1b[31mA123456789', 'control-character', null],
        ['A'.repeat(1000), 'too-long', null],
        ['A123456788', 'check-digit', 'national'],
        ['\ud800A12345678', 'character', null],
    ];
    for (const [text, reason, kind] of cases) {
        const records = [
            validate(text),
            validate([text])[0],
            validate(text, { clean: true }),
            decode(text),
        ];
        for (const result of records) {
            assert.equal(result.valid, false, JSON.stringify(text));
            assert.equal(result.reason, reason, JSON.stringify(text));
            assert.equal(result.kind, kind, JSON.stringify(text));
            assert.ok(result.message.length > 0);
        }
    }
});

test("an invalid record's message, made when read, shows in console.log and JSON", () => {
    const [record] = validate(['A123456788']);
    const line = '"message":"check digit 8 should be 9"';
    assert.match(inspect(record), /message: 'check digit 8 should be 9'/);
    assert.ok(JSON.stringify(record).endsWith(`"reason":"check-digit",${line}}`));
    assert.equal(record.message, 'check digit 8 should be 9');
    assert.deepEqual(Object.keys(record.toJSON()), [
        'number',
        'valid',
        'kind',
        'reason',
        'message',
    ]);
    assert.ok(JSON.stringify(validate(' a123456788', { clean: true })).includes(line));
});

test('a value that is not a string is an invalid result of its own, alone or in a list', () => {
    const cases = [
        [42, 'is a number, not a string'],
        [null, 'is null, not a string'],
        [undefined, 'is undefined, not a string'],
        [{ number: 'A123456789' }, 'is an object, not a string'],
        // Alone, an array is a list of texts.
        [['A123456789'], 'is an array, not a string', 'in a list'],
    ];
    for (const [value, message, only] of cases) {
        const expected = { number: '', valid: false, kind: null, reason: 'not-string', message };
        if (!only) {
            assert.deepEqual(validate(value), expected);
            assert.deepEqual(validate(value, { clean: true }), expected);
        }
        const [before, result, after] = validate(['A123456789', value, '04595252']);
        assert.deepEqual(result, expected);
        assert.deepEqual([before.valid, after.valid], [true, true]);
    }
});

test('a partial number that completes to none says why', () => {
    assert.deepEqual(complete('  A1234 '), {
        partial: 'A1234',
        numbers: [],
        message: '4 more digits needed',
    });
    assert.deepEqual(complete(''), { partial: '', numbers: [], message: 'is blank' });
    assert.deepEqual(complete('x'.repeat(400)).message, 'is 400 bytes long');
});

test('the iterator of a unique run ends when asked, and each run is its own', () => {
    const numbers = generateIter({ kind: 'business', seed: 1, count: 100000, unique: true });
    // On Iterator.prototype, with its helpers where the runtime has them.
    const iteratorPrototype = Object.getPrototypeOf(Object.getPrototypeOf([].values()));
    assert.ok(iteratorPrototype.isPrototypeOf(numbers));
    if (typeof iteratorPrototype.take === 'function')
        assert.deepEqual(
            generateIter({ count: 5, seed: 1 }).take(2).toArray(),
            generate({ count: 2, seed: 1 }),
        );
    const first = numbers.next().value;
    assert.deepEqual(numbers.return(), { done: true, value: undefined });
    assert.deepEqual(numbers.next(), { done: true, value: undefined });
    assert.equal(generate({ kind: 'business', seed: 1 })[0], first);
    assert.notDeepEqual(generate({ count: 5 }), generate({ count: 5 }));
});

test('each kind takes the options kinds() lists for it, and no others', () => {
    const open = { region: 'any', sex: 'any', category: 'any', rule: 'both' };
    for (const { name, options } of kinds()) {
        for (const [option, value] of Object.entries(open)) {
            const call = () => generate({ kind: name, [option]: value });
            if (options.includes(option)) assert.equal(call().length, 1, `${name} ${option}`);
            else assert.throws(call, TypeError, `${name} ${option}`);
        }
    }
});
