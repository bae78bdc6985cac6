// nadrevo: Taiwanese identity numbers of seven kinds, generated, validated and decoded by
// libnadrevo's C interface built to WebAssembly. The module is ready when the import completes.
import createModule from './nadrevo-module.js';

const wasm = await createModule();
const encoder = new TextEncoder();
// A byte-order mark is a character of the text like any other, which validation names.
const decoder = new TextDecoder('utf-8', { ignoreBOM: true });

// Texts cross into the module, and numbers out of it, this many at a time: enough that the
// crossings cost nothing, few enough that their buffers stay in the cache.
const batch = 4096;
// The bytes that hold any number with its line end, one more for one made too long on purpose.
const numberBytes = 18;

// A block of the module's memory that grows as needed and is kept for the next call.
class Scratch {
    bytes = 0;
    at = 0;

    // Never null, even for no bytes, since the library takes null for a missing buffer.
    reserve(bytes) {
        if (bytes > this.bytes || !this.at) {
            wasm._free(this.at);
            this.bytes = Math.max(bytes, 2 * this.bytes, 64);
            this.at = wasm._malloc(this.bytes);
        }
        return this.at;
    }
}

const textArea = new Scratch();
const lengthArea = new Scratch();
const resultArea = new Scratch();
const messageArea = new Scratch();
const nameArea = new Scratch();

// Room for one text of up to this many units, as nearly every one is, and for its record:
// allocated once, since the calls that take one text are the ones made a million times.
const shortUnits = 21;
const shortTextAt = wasm._malloc(3 * shortUnits);
const recordAt = wasm._malloc(16);
const record = recordAt >> 2;
// Room for a message, which is nearly always shorter, beside them.
const messageRoom = 256;
const messageRoomAt = wasm._malloc(messageRoom);

// Where a text of this many units can be written as UTF-8.
const roomFor = (units) => (units <= shortUnits ? shortTextAt : textArea.reserve(3 * units));

const cText = (at) => (at ? wasm.UTF8ToString(at) : '');

// The texts a table call gives for 0, 1, ... until it gives none.
function table(call) {
    const texts = [];
    for (let at; (at = call(texts.length));) texts.push(wasm.UTF8ToString(at));
    return texts;
}

// NUL-terminated UTF-8 copies of the names, for the calls that take names.
function cNames(...names) {
    const encoded = names.map((name) => encoder.encode(`${name}\0`));
    let at = nameArea.reserve(encoded.reduce((sum, bytes) => sum + bytes.length, 0));
    return encoded.map((bytes) => {
        wasm.HEAPU8.set(bytes, at);
        at += bytes.length;
        return at - bytes.length;
    });
}

const kindNames = table(wasm._nadrevo_kind_name);
const faultCodes = table(wasm._nadrevo_fault_code);
const tooLong = faultCodes.indexOf('too-long');
const drawOptions = ['region', 'sex', 'category', 'rule'];
const takes = kindNames.map((_, kind) =>
    drawOptions.filter((option) => wasm._nadrevo_kind_takes(kind, cNames(option)[0])),
);
// The business check rules a validation can apply, in the order of their codes.
const rules = ['current', 'legacy', 'both'];

const quoted = (value) => JSON.stringify(String(value));
const list = (names) => names.join(', ');

function findKind(name, what) {
    if (typeof name !== 'string')
        throw new TypeError(`${what} must be a string, not ${typeof name}`);
    const kind = kindNames.indexOf(name);
    if (kind < 0)
        throw new RangeError(`${what}: no kind ${quoted(name)}; the kinds are ${list(kindNames)}`);
    return kind;
}

function checkedOptions(value, what, known) {
    if (value === undefined) return {};
    if (typeof value !== 'object' || value === null || Array.isArray(value))
        throw new TypeError(`${what}: options must be an object`);
    for (const name of Object.keys(value))
        if (!known.includes(name))
            throw new TypeError(
                `${what}: no option ${quoted(name)}; the options are ${list(known)}`,
            );
    return value;
}

function wholeNumber(value, name, lowest, highest, otherwise) {
    if (value === undefined) return otherwise();
    if (typeof value !== 'number')
        throw new TypeError(`${name} must be a number, not ${typeof value}`);
    if (!Number.isInteger(value) || value < lowest || value > highest)
        throw new RangeError(
            `${name} must be a whole number from ${lowest} to ${highest}, not ${value}`,
        );
    return value;
}

function flag(value, name) {
    if (value !== undefined && typeof value !== 'boolean')
        throw new TypeError(`${name} must be true or false, not ${quoted(value)}`);
    return value === true;
}

// --- Validating ---

// Writes the text into the module's memory at at as UTF-8, in room for three bytes a unit;
// returns its bytes. ASCII, the usual case, is copied without a call.
function writeText(text, at) {
    const heap = wasm.HEAPU8;
    let bytes = 0;
    for (let unit; bytes < text.length && (unit = text.charCodeAt(bytes)) < 0x80; ++bytes)
        heap[at + bytes] = unit;
    return bytes === text.length
        ? bytes
        : encoder.encodeInto(text, heap.subarray(at, at + 3 * text.length)).written;
}

function checkText(text) {
    if (typeof text !== 'string')
        throw new TypeError(`validate: a text must be a string, not ${typeof text}`);
}

// Writes the texts one after another, with the bytes of each in lengthArea; returns where they
// start.
function writeTexts(texts) {
    let units = 0;
    for (const text of texts) {
        checkText(text);
        units += text.length;
    }
    const start = textArea.reserve(3 * units);
    const lengths = lengthArea.reserve(4 * texts.length) >> 2;
    for (let i = 0, at = start; i < texts.length; ++i) {
        const bytes = writeText(texts[i], at);
        wasm.HEAPU32[lengths + i] = bytes;
        at += bytes;
    }
    return start;
}

// The UTF-8 text of bytes at at.
const readText = (at, bytes) => decoder.decode(wasm.HEAPU8.subarray(at, at + bytes));

// Messages repeat, a wrong check digit being one of ten, so each is made into a string once: up
// to this many are kept, found by a hash of their bytes and compared whole.
const messages = new Map();
const keptMessages = 4096;

function messageText(at, bytes) {
    const heap = wasm.HEAPU8;
    let hash = bytes;
    for (let i = at; i < at + bytes; ++i) hash = (Math.imul(hash, 31) + heap[i]) | 0;
    const known = messages.get(hash);
    if (known !== undefined && known.bytes.length === bytes) {
        let i = 0;
        while (i < bytes && known.bytes[i] === heap[at + i]) ++i;
        if (i === bytes) return known.text;
    }
    const text = readText(at, bytes);
    if (messages.size < keptMessages)
        messages.set(hash, { bytes: heap.slice(at, at + bytes), text });
    return text;
}

// A text of the library's from a call that writes it into a buffer and returns its whole length,
// in a buffer as long as it needs.
function libraryText(write) {
    for (let size = 256; ;) {
        const out = messageArea.reserve(size);
        const length = write(out, size);
        if (length < size) return readText(out, length);
        size = length + 1;
    }
}

// Judges the text of bytes at at into the record kept for one text, with its message in the room
// beside it; returns the message's length.
const judgeText = (at, bytes, judge) =>
    wasm._nadrevo_validate_explained(
        at,
        bytes,
        judge.kinds,
        judge.rule,
        recordAt,
        messageRoomAt,
        messageRoom,
    );

// Why the text of bytes at at is invalid, from a message of told bytes written into the room,
// or, one longer, asked for again in a buffer as long as it needs.
function messageFrom(told, at, bytes, judge) {
    if (told < messageRoom) return messageText(messageRoomAt, told);
    return libraryText((out, size) =>
        wasm._nadrevo_validation_message(at, bytes, judge.kinds, judge.rule, out, size),
    );
}

// Why the text of bytes at at is invalid.
const messageOf = (at, bytes, judge) => messageFrom(judgeText(at, bytes, judge), at, bytes, judge);

// The number in the text of bytes at at without its blanks, from the library's offset and length.
function trimmed(text, at, bytes, offset, length) {
    return offset === 0 && length === bytes ? text : readText(at + offset, length);
}

// The names of a record's kind and reason, or null for none.
const kindName = (kind) => (kind < 0 ? null : kindNames[kind]);
const reasonOf = (fault) => (fault < 0 ? null : faultCodes[fault]);

// The record of number, judged as kind with fault, which message explains.
function validation(number, kind, fault, message) {
    return { number, valid: fault < 0, kind: kindName(kind), reason: reasonOf(fault), message };
}

// The same for a list's records. V8 decides for each literal whether the objects it makes start
// among the long-lived ones; a list's records are kept and one text's mostly are not, so each has
// a literal of its own, and a list is judged in two thirds of the time.
function listValidation(number, kind, fault, message) {
    return { number, valid: fault < 0, kind: kindName(kind), reason: reasonOf(fault), message };
}

const everyKind = { kinds: 0, rule: 0, clean: false };

// The kinds as a mask, the rule as a code, and whether to clean the texts first.
function judgeOf(options) {
    const given = checkedOptions(options, 'validate', ['kinds', 'rule', 'clean']);
    let kinds = 0;
    if (given.kinds !== undefined) {
        if (!Array.isArray(given.kinds))
            throw new TypeError('validate: kinds must be an array of kind names');
        for (const name of given.kinds) kinds |= 1 << findKind(name, 'validate: kinds');
    }
    let rule = 0;
    if (given.rule !== undefined) {
        if (typeof given.rule !== 'string')
            throw new TypeError(`validate: rule must be a string, not ${typeof given.rule}`);
        rule = rules.indexOf(given.rule);
        if (rule < 0)
            throw new RangeError(
                `validate: rule must be current, legacy or both, not ${quoted(given.rule)}`,
            );
    }
    return { kinds, rule, clean: flag(given.clean, 'validate: clean') };
}

function validateList(texts, judge) {
    const results = new Array(texts.length);
    for (let first = 0; first < texts.length; first += batch) {
        const part = texts.slice(first, first + batch);
        const start = writeTexts(part);
        const out = resultArea.reserve(16 * part.length);
        wasm._nadrevo_validate_many(
            start,
            lengthArea.at,
            part.length,
            judge.kinds,
            judge.rule,
            out,
        );
        // Copies, since a message may grow the module's memory and so replace its views.
        const lengths = wasm.HEAPU32.slice(lengthArea.at >> 2, (lengthArea.at >> 2) + part.length);
        const fields = wasm.HEAP32.slice(out >> 2, (out >> 2) + 4 * part.length);
        for (let i = 0, at = start; i < part.length; ++i) {
            const bytes = lengths[i];
            const field = 4 * i;
            const fault = fields[field + 1];
            results[first + i] = listValidation(
                trimmed(part[i], at, bytes, fields[field + 2], fields[field + 3]),
                fields[field],
                fault,
                fault < 0 ? null : messageOf(at, bytes, judge),
            );
            at += bytes;
        }
    }
    return results;
}

// One text, without the list's arrays.
function validateOne(text, judge) {
    checkText(text);
    const at = roomFor(text.length);
    const bytes = writeText(text, at);
    const told = judgeText(at, bytes, judge);
    const fields = wasm.HEAP32;
    const fault = fields[record + 1];
    return validation(
        trimmed(text, at, bytes, fields[record + 2], fields[record + 3]),
        fields[record],
        fault,
        fault < 0 ? null : messageFrom(told, at, bytes, judge),
    );
}

// The text as the library cleans what people paste; one too long to read stays as it is.
function cleaned(text) {
    checkText(text);
    const at = roomFor(text.length);
    const bytes = writeText(text, at);
    wasm._nadrevo_validate(at, bytes, 0, 0, recordAt);
    if (wasm.HEAP32[record + 1] === tooLong) return text;
    return libraryText((cleanAt, size) => wasm._nadrevo_clean(at, bytes, cleanAt, size));
}

// The record of a cleaned text, with the text as typed beside its number.
function withInput({ number, ...verdict }, input) {
    return input === '' ? { number, ...verdict } : { number, input, ...verdict };
}

export function validate(texts, options) {
    // Without options, as nearly every call is, without a call to read them.
    const judge = options === undefined ? everyKind : judgeOf(options);
    if (!judge.clean)
        return Array.isArray(texts) ? validateList(texts, judge) : validateOne(texts, judge);
    if (!Array.isArray(texts)) return withInput(validateOne(cleaned(texts), judge), texts);
    return validateList(texts.map(cleaned), judge).map((result, i) => withInput(result, texts[i]));
}

// --- Decoding ---

export function decode(text) {
    if (typeof text !== 'string')
        throw new TypeError(`decode: a text must be a string, not ${typeof text}`);
    const at = roomFor(text.length);
    const bytes = writeText(text, at);
    const size = 4 * 13;
    const out = resultArea.reserve(size);
    wasm._nadrevo_decode(at, bytes, out, size);
    const [
        kind,
        fault,
        offset,
        length,
        told,
        format,
        letter,
        sex,
        category,
        rules,
        serialAt,
        serialLength,
        checkDigit,
    ] = wasm.HEAP32.slice(out >> 2, (out >> 2) + 13);
    const { number, valid, reason, message } = validation(
        trimmed(text, at, bytes, offset, length),
        kind,
        fault,
        fault < 0 ? null : messageOf(at, bytes, everyKind),
    );
    const decoded = { number, kind: kindName(kind) };
    if (told) {
        const facts = {
            format: cText(wasm._nadrevo_format_text(format)),
            letter: letter ? String.fromCharCode(letter) : '',
            region: letter ? cText(wasm._nadrevo_place_name(letter - 65)) : '',
            sex: cText(wasm._nadrevo_sex_name(sex)),
            category: cText(wasm._nadrevo_category_text(category)),
            rules: cText(wasm._nadrevo_rules_text(rules)),
            serial: readText(at + serialAt, serialLength),
        };
        for (const [name, value] of Object.entries(facts)) if (value) decoded[name] = value;
        if (checkDigit >= 0) decoded.check_digit = checkDigit;
    }
    return Object.assign(decoded, { valid, reason, message });
}

// --- Generating ---

const runOptions = ['kind', 'count', 'seed', 'unique', 'invalid', 'iterate'];
const generateOptions = [...runOptions, ...drawOptions];
const generatorArea = new Scratch();

// A generator of the options, with how many numbers to draw from it.
function makeGenerator(options) {
    const given = checkedOptions(options, 'generate', generateOptions);
    const kind = given.kind === undefined ? 0 : findKind(given.kind, 'generate: kind');
    const count = wholeNumber(given.count, 'generate: count', 1, Number.MAX_SAFE_INTEGER, () => 1);
    const seed = wholeNumber(given.seed, 'generate: seed', 0, 4294967295, () =>
        Math.floor(Math.random() * 2 ** 32),
    );
    const unique = flag(given.unique, 'generate: unique');
    const iterate = flag(given.iterate, 'generate: iterate');
    const set = wasm._nadrevo_options_new();
    try {
        wasm._nadrevo_options_set(set, ...cNames('kind', kindNames[kind]));
        if (given.invalid !== undefined) {
            if (typeof given.invalid !== 'string')
                throw new TypeError(
                    `generate: invalid must be a string, not ${typeof given.invalid}`,
                );
            wasm._nadrevo_options_set(set, ...cNames('invalid', given.invalid));
        }
        for (const name of drawOptions) {
            const value = given[name];
            if (value === undefined) continue;
            if (typeof value !== 'string' && !(name === 'region' && typeof value === 'number'))
                throw new TypeError(
                    `generate: ${name} must be a string` +
                        `${name === 'region' ? ' or a number' : ''}, not ${typeof value}`,
                );
            wasm._nadrevo_options_set(set, ...cNames(name, value));
        }
        const made = generatorArea.reserve(4);
        const problem = messageArea.reserve(512);
        if (wasm._nadrevo_generator_new(set, seed, unique, made, problem, 512) < 0) {
            // An option the kind does not take is of the wrong type for it, as the declarations say.
            const misplaced = drawOptions.some(
                (name) => given[name] !== undefined && !takes[kind].includes(name),
            );
            throw new (misplaced ? TypeError : RangeError)(`generate: ${cText(problem)}`);
        }
    } finally {
        wasm._nadrevo_options_free(set);
    }
    const generator = wasm.HEAPU32[generatorArea.at >> 2];
    const capacityAt = resultArea.reserve(8) >> 2;
    wasm._nadrevo_generator_capacity(generator, capacityAt << 2);
    const capacity = wasm.HEAPU32[capacityAt + 1] * 2 ** 32 + wasm.HEAPU32[capacityAt];
    if (unique && count > capacity) {
        wasm._nadrevo_generator_free(generator);
        throw new RangeError(
            `generate: unique: the options allow ${capacity} distinct ${kindNames[kind]} ` +
                `numbers, fewer than count ${count}`,
        );
    }
    return { generator, count, iterate };
}

// The next numbers of the generator, at most count.
function nextNumbers(generator, count) {
    const size = numberBytes * count;
    const out = textArea.reserve(size);
    const used = lengthArea.reserve(4);
    if (wasm._nadrevo_generator_next(generator, count, out, size, used) <= 0) return [];
    return readText(out, wasm.HEAPU32[used >> 2] - 1).split('\n');
}

// Frees the generators of iterators dropped before their end.
const dropped = new FinalizationRegistry((generator) => wasm._nadrevo_generator_free(generator));

function iterate({ generator, count }) {
    let left = count;
    let numbers = [];
    let next = 0;
    const iterator = {
        next() {
            if (next === numbers.length) {
                numbers = left > 0 ? nextNumbers(generator, Math.min(batch, left)) : [];
                if (numbers.length === 0) return this.return();
                left -= numbers.length;
                next = 0;
            }
            return { done: false, value: numbers[next++] };
        },
        return() {
            if (generator) {
                dropped.unregister(iterator);
                wasm._nadrevo_generator_free(generator);
                generator = 0;
            }
            left = 0;
            numbers = [];
            next = 0;
            return { done: true, value: undefined };
        },
        [Symbol.iterator]() {
            return this;
        },
    };
    dropped.register(iterator, generator, iterator);
    return iterator;
}

export function generate(options) {
    const made = makeGenerator(options);
    if (made.iterate) return iterate(made);
    const numbers = new Array(made.count);
    try {
        // The capacity was checked, so every call gives numbers; were one to give none, it ends.
        for (let done = 0; done < made.count;) {
            const more = nextNumbers(made.generator, Math.min(batch, made.count - done));
            if (more.length === 0) break;
            for (const number of more) numbers[done++] = number;
        }
    } finally {
        wasm._nadrevo_generator_free(made.generator);
    }
    return numbers;
}

export function generateIter(options) {
    return iterate(makeGenerator(options));
}

// --- Completing ---

// The check rule under which business numbers are completed: both, which every system accepts.
const bothRules = rules.indexOf('both');

export function complete(text) {
    if (typeof text !== 'string')
        throw new TypeError(`complete: a text must be a string, not ${typeof text}`);
    const at = roomFor(text.length);
    const bytes = writeText(text, at);
    const digits = wasm._nadrevo_complete(at, bytes, 0, bothRules);
    // The partial number is the text without its blanks, as validation has it.
    wasm._nadrevo_validate(at, bytes, 0, 0, recordAt);
    const partial = trimmed(text, at, bytes, wasm.HEAPU32[record + 2], wasm.HEAPU32[record + 3]);
    const numbers = [];
    for (let digit = 0; digit < 10; ++digit)
        if ((digits >> digit) & 1) numbers.push(partial + digit);
    if (numbers.length > 0) return { partial, numbers, message: null };
    // A text too long to read is told so with its own length, not that of the number it makes.
    const message =
        wasm.HEAP32[record + 1] === tooLong
            ? messageOf(at, bytes, everyKind)
            : libraryText((messageAt, size) =>
                  wasm._nadrevo_completion_message(at, bytes, 0, bothRules, messageAt, size),
              );
    return { partial, numbers, message };
}

// --- Tables ---

export function kinds() {
    return kindNames.map((name, kind) => ({
        name,
        summary: cText(wasm._nadrevo_kind_summary(kind)),
        options: [...takes[kind]],
    }));
}

export function regions() {
    return table(wasm._nadrevo_place_name).map((region, place) => {
        const position = wasm._nadrevo_place_list_position(place);
        return {
            position: position < 0 ? null : position,
            letter: String.fromCharCode(65 + place),
            code: wasm._nadrevo_place_code(place),
            issued: wasm._nadrevo_place_issued(place) === 1,
            region,
        };
    });
}

// The package's version is the library's, with a patch level of 0 where it has none.
export const version = cText(wasm._nadrevo_version()).replace(/^(\d+\.\d+)$/, '$1.0');
