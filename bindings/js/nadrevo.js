// nadrevo: Taiwanese identity numbers of seven kinds, generated, validated and decoded by
// libnadrevo's C interface built to WebAssembly. The module is ready when it is loaded.
import { moduleText, wasm } from './instance.js';
import { decodeUtf8, encodeUtf8 } from './utf8.js';

// Texts cross into the module, and numbers out of it, this many at a time: enough that the
// crossings cost nothing, few enough that their buffers stay in the cache.
const batch = 4096;
// The bytes that hold any number with its line end, one more for one made too long on purpose.
const numberBytes = 18;

// The most the module's 32-bit memory can give in one block.
const maxBytes = 2 ** 31;

const outOfMemory = (bytes) =>
    new RangeError(
        bytes === undefined
            ? 'out of memory'
            : `out of memory: ${bytes} bytes are more than the module can hold`,
    );

// A block of the module's memory that grows as needed and is kept for the next call.
class Scratch {
    bytes = 0;
    at = 0;

    // Never null, even for no bytes, since the library takes null for a missing buffer. A block
    // the module cannot give leaves the one before in place.
    reserve(bytes) {
        if (bytes > this.bytes || !this.at) {
            const size = Math.max(bytes, 2 * this.bytes, 64);
            const at = size <= maxBytes ? wasm._malloc(size) : 0;
            if (!at) throw outOfMemory(bytes);
            wasm._free(this.at);
            this.bytes = size;
            this.at = at;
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
let shortTextAt;
let recordAt;
let record;
// Room for a message, which is nearly always shorter, beside them.
const messageRoom = 256;
let messageRoomAt;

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
    const texts = names.map(String);
    let at = nameArea.reserve(texts.reduce((sum, text) => sum + 3 * text.length + 1, 0));
    return texts.map((text) => {
        const start = at;
        at += encodeUtf8(text, wasm.HEAPU8, at);
        wasm.HEAPU8[at++] = 0;
        return start;
    });
}

// The C interface's code for a call that ran out of memory.
const memoryError = -5;

// Sets an option to a value given with its length, so that a NUL in it is refused, not cut at.
function setOption(options, name, value) {
    const text = String(value);
    const nameAt = nameArea.reserve(3 * (name.length + text.length) + 1);
    let at = nameAt + encodeUtf8(name, wasm.HEAPU8, nameAt);
    wasm.HEAPU8[at++] = 0;
    wasm._nadrevo_options_set_text(options, nameAt, at, encodeUtf8(text, wasm.HEAPU8, at));
}
const drawOptions = ['region', 'sex', 'category', 'rule'];
// What wasm._nadrevo_fact_code and _nadrevo_fact_phrase tell, by their codes.
const [factSex, factFormat, factCategory, factRules, factRegion] = [0, 1, 2, 3, 4];
let kindNames;
let faultCodes;
let tooLong;
let takes;
// The option language, as the library lists it: the options of each command, the values of each
// option as each command takes them, and the reasons each kind's numbers can fail for.
let optionNames;
let optionValues;
let flags;
let commandOptions;
let invalidReasons;

// The library's tables and the room kept for one text, made at the first call rather than when
// the package is loaded, which then costs next to nothing: the module is instantiated with them.
let prepared = false;

function prepare() {
    shortTextAt = wasm._malloc(3 * shortUnits);
    recordAt = wasm._malloc(16);
    record = recordAt >> 2;
    messageRoomAt = wasm._malloc(messageRoom);
    kindNames = table(wasm._nadrevo_kind_name);
    faultCodes = table(wasm._nadrevo_fault_code);
    tooLong = faultCodes.indexOf('too-long');
    takes = kindNames.map((_, kind) =>
        drawOptions.filter((option) => wasm._nadrevo_kind_takes(kind, cNames(option)[0])),
    );
    optionNames = table(wasm._nadrevo_option_name);
    optionValues = new Map(
        optionNames.map((name) => [
            name,
            table((index) => wasm._nadrevo_option_value(cNames(name)[0], index)),
        ]),
    );
    flags = optionNames.filter((name) => wasm._nadrevo_option_flag(cNames(name)[0]));
    commandOptions = new Map(
        table(wasm._nadrevo_command_name).map((command) => [
            command,
            optionNames.filter((name) => wasm._nadrevo_command_takes(...cNames(command, name))),
        ]),
    );
    invalidReasons = kindNames.map((_, kind) =>
        optionValues
            .get('invalid')
            .filter((reason) => wasm._nadrevo_kind_takes_value(kind, ...cNames('invalid', reason))),
    );
    prepared = true;
}
// The business check rules a validation can apply, in the order of their codes.
const rules = ['current', 'legacy', 'both'];

const quoted = (value) => JSON.stringify(String(value));
const list = (names) => names.join(', ');

// The call of the option language that a call's options are read as: generateOne's and
// generateIter's are generate's; none for person and company, which have options of their own.
const commandOf = (what) =>
    ({ generate: 'generate', generateOne: 'generate', generateIter: 'generate' })[what] ??
    (commandOptions.has(what) ? what : null);

// Use's result for a set of the library's options made of the texts.
function withOptions(texts, use) {
    const set = wasm._nadrevo_options_new();
    if (!set) throw outOfMemory();
    try {
        for (const [name, value] of texts) setOption(set, name, value);
        return use(set);
    } finally {
        wasm._nadrevo_options_free(set);
    }
}

// The library's reading of the texts for the command: its request's kinds as a mask, rule as a
// code and clean, or its refusal as a text.
function readTexts(command, texts) {
    return withOptions(texts, (set) => {
        const out = resultArea.reserve(16);
        const problem = messageArea.reserve(512);
        if (wasm._nadrevo_options_read(set, cNames(command)[0], out, 16, problem, 512) < 0)
            return cText(problem);
        const [, kinds, rule, clean] = wasm.HEAP32.slice(out >> 2, (out >> 2) + 4);
        return { kinds, rule, clean: clean === 1 };
    });
}

// The library's refusal of the texts thrown, as the declarations say: an option the call or the
// kind does not take as a TypeError, since it is of no type there, a value as a RangeError.
function refuse(what, texts, message) {
    const command = commandOf(what);
    const kind = kindNames.indexOf(texts.findLast(([name]) => name === 'kind')?.[1] ?? 'national');
    const misplaced = texts.some(
        ([name]) =>
            !commandOptions.get(command).includes(name) ||
            (command === 'generate' &&
                kind >= 0 &&
                drawOptions.includes(name) &&
                !takes[kind].includes(name)),
    );
    throw new (misplaced ? TypeError : RangeError)(`${what}: ${message}`);
}

// Throws the library's refusal of the texts, where it refuses them.
function judged(what, texts) {
    const read = readTexts(commandOf(what), texts);
    if (typeof read === 'string') refuse(what, texts, read);
    return read;
}

// The library's code of the language of messages and phrases: English unless given.
function language(lang, what) {
    if (lang === undefined) return 0;
    const code = typeof lang === 'string' ? wasm._nadrevo_language_find(cNames(lang)[0]) : -1;
    if (code < 0)
        throw new RangeError(`${what}: lang must be 'en' or 'zh-TW', not ${quoted(lang)}`);
    return code;
}

// A call's options without lang, which the option language does not read, and the language.
function withoutLang(options, what) {
    if (typeof options !== 'object' || options === null || !('lang' in options))
        return [options, 0];
    const { lang, ...rest } = options;
    return [rest, language(lang, what)];
}

function findKind(name, what) {
    if (typeof name !== 'string')
        throw new TypeError(`${what}: kind must be a string, not ${typeof name}`);
    const kind = kindNames.indexOf(name);
    if (kind < 0 && commandOf(what)) judged(what, [['kind', name]]);
    if (kind < 0)
        throw new RangeError(`${what}: no kind ${quoted(name)}; the kinds are ${list(kindNames)}`);
    return kind;
}

function checkedOptions(value, what, known) {
    if (value === undefined) return {};
    if (typeof value !== 'object' || value === null || Array.isArray(value))
        throw new TypeError(`${what}: options must be an object`);
    for (const name of Object.keys(value))
        if (!known.includes(name)) {
            // The library's words, for a call of its option language.
            if (commandOf(what) && !commandOptions.get(commandOf(what)).includes(name))
                judged(what, [[name, '']]);
            throw new TypeError(
                `${what}: no option ${quoted(name)}; the options are ${list(known)}`,
            );
        }
    return value;
}

// A call's options as the library's option texts: the types JavaScript gives checked here, the
// names and values by the library.
function optionTexts(what, options) {
    const texts = [];
    const taken = commandOptions.get(commandOf(what));
    for (const [name, value] of Object.entries(checkedOptions(options, what, optionNames))) {
        if (value === undefined) continue;
        const values = optionValues.get(name);
        // One the call does not take is the library's to refuse, whatever its type.
        if (!taken.includes(name)) texts.push([name, String(value)]);
        else if (name === 'kinds') {
            if (!Array.isArray(value))
                throw new TypeError(`${what}: kinds must be an array of kind names`);
            value.forEach((kind, i) => {
                if (typeof kind !== 'string')
                    throw new TypeError(
                        `${what}: kinds[${i}] must be a string, not ${typeof kind}`,
                    );
                texts.push([name, kind]);
            });
        } else if (flags.includes(name))
            texts.push([name, String(flag(value, `${what}: ${name}`))]);
        else if (values.length === 0) {
            if (typeof value !== 'number')
                throw new TypeError(`${what}: ${name} must be a number, not ${typeof value}`);
            texts.push([name, String(value)]);
        } else if (typeof value === 'string') texts.push([name, value]);
        else throw new TypeError(`${what}: ${name} must be a string, not ${typeof value}`);
    }
    return texts;
}

// The kinds as a mask, the rule as a code and whether to clean, as the library reads a call's
// options; its refusal thrown; and the language of the messages.
function readOptions(what, options) {
    const [rest, language] = withoutLang(options, what);
    return { ...judged(what, optionTexts(what, rest)), language };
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
// returns its bytes. ASCII, the usual case, is copied without a call, four characters a store
// where at is aligned for it: a fifth less time than a byte a store. Other text is written again
// whole.
function writeText(text, at) {
    const { length } = text;
    const heap = wasm.HEAPU8;
    let high = 0;
    let i = 0;
    if ((at & 3) === 0) {
        const words = wasm.HEAPU32;
        for (; i + 4 <= length; i += 4) {
            const a = text.charCodeAt(i);
            const b = text.charCodeAt(i + 1);
            const c = text.charCodeAt(i + 2);
            const d = text.charCodeAt(i + 3);
            high |= a | b | c | d;
            words[(at + i) >> 2] = a | (b << 8) | (c << 16) | (d << 24);
        }
    }
    for (; i < length; ++i) {
        const unit = text.charCodeAt(i);
        high |= unit;
        heap[at + i] = unit;
    }
    return high < 0x80 ? length : encodeUtf8(text, heap, at);
}

// Writes the texts one after another, with the bytes of each in lengthArea, and none for a value
// that is not a string; returns where they start.
function writeTexts(texts) {
    let units = 0;
    for (const text of texts) if (typeof text === 'string') units += text.length;
    const start = textArea.reserve(3 * units);
    const lengths = lengthArea.reserve(4 * texts.length) >> 2;
    for (let i = 0, at = start; i < texts.length; ++i) {
        const bytes = typeof texts[i] === 'string' ? writeText(texts[i], at) : 0;
        wasm.HEAPU32[lengths + i] = bytes;
        at += bytes;
    }
    return start;
}

// The record of a value given to validate that is not a string, since a form's field may hold
// null or a number: invalid for a reason of its own.
function notString(value) {
    const type = typeof value;
    const what =
        value == null
            ? String(value)
            : Array.isArray(value)
              ? 'an array'
              : `a${/^[aeiou]/.test(type) ? 'n' : ''} ${type}`;
    return {
        number: '',
        valid: false,
        kind: null,
        reason: 'not-string',
        message: `is ${what}, not a string`,
    };
}

// The UTF-8 text of bytes at at.
const readText = (at, bytes) => decodeUtf8(wasm.HEAPU8, at, at + bytes);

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
    wasm._nadrevo_validate_explained_in(
        at,
        bytes,
        judge.kinds,
        judge.rule,
        judge.language,
        recordAt,
        messageRoomAt,
        messageRoom,
    );

// Why the text of bytes at at is invalid, from a message of told bytes written into the room,
// or, one longer, asked for again in a buffer as long as it needs.
function messageFrom(told, at, bytes, judge) {
    if (told < messageRoom) return messageText(messageRoomAt, told);
    return libraryText((out, size) =>
        wasm._nadrevo_validation_message_in(
            at,
            bytes,
            judge.kinds,
            judge.rule,
            judge.language,
            out,
            size,
        ),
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

// An invalid number's record, whose message is made when it is first read: most are never read,
// and making each took two thirds of the time a record of an invalid number took. JSON.stringify
// and node's console.log show it as the plain record it stands for; toJSON() gives that record.
class Invalid {
    // What the message is made from: the text, or with a call's options { text, judge }; once
    // read, { message }, made once: an own property would be defined in several times the time.
    // One field, not three: a record is made a million times and most are never read, and with
    // three an invalid number's record took two fifths longer.
    #held;

    constructor(number, input, kind, fault, held) {
        this.number = number;
        if (input !== undefined) this.input = input;
        this.valid = false;
        this.kind = kindName(kind);
        this.reason = faultCodes[fault];
        this.#held = held;
    }

    get message() {
        const held = this.#held;
        if (held.message !== undefined) return held.message;
        const { text, judge } = typeof held === 'string' ? { text: held, judge: everyKind } : held;
        const at = roomFor(text.length);
        const message = messageOf(at, writeText(text, at), judge);
        this.#held = { message };
        return message;
    }

    toJSON() {
        return { ...this, message: this.message };
    }

    [Symbol.for('nodejs.util.inspect.custom')](depth, options, inspect) {
        return inspect(this.toJSON(), options);
    }

    // The same record, of a cleaned text, with the text as typed beside its number.
    static withInput(record, input) {
        const copy = new Invalid(record.number, input, -1, 0, record.#held);
        copy.kind = record.kind;
        copy.reason = record.reason;
        return copy;
    }
}

const everyKind = { kinds: 0, rule: 0, clean: false, language: 0 };

// What an invalid record's message is made from: the text, with the options where they are not
// the default.
const heldFor = (text, judge) => (judge === everyKind ? text : { text, judge });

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
            if (typeof part[i] !== 'string') {
                results[first + i] = notString(part[i]);
                continue;
            }
            const number = trimmed(part[i], at, bytes, fields[field + 2], fields[field + 3]);
            results[first + i] =
                fault < 0
                    ? listValidation(number, fields[field], fault, null)
                    : new Invalid(number, undefined, fields[field], fault, heldFor(part[i], judge));
            at += bytes;
        }
    }
    return results;
}

// One text, without the list's arrays.
function validateOne(text, judge) {
    if (typeof text !== 'string') return notString(text);
    const at = roomFor(text.length);
    const bytes = writeText(text, at);
    wasm._nadrevo_validate(at, bytes, judge.kinds, judge.rule, recordAt);
    const fields = wasm.HEAP32;
    const fault = fields[record + 1];
    const number = trimmed(text, at, bytes, fields[record + 2], fields[record + 3]);
    return fault < 0
        ? validation(number, fields[record], fault, null)
        : new Invalid(number, undefined, fields[record], fault, heldFor(text, judge));
}

// The text as the library cleans what people paste; one too long to read, or not a string,
// stays as it is.
function cleaned(text) {
    if (typeof text !== 'string') return text;
    const at = roomFor(text.length);
    const bytes = writeText(text, at);
    wasm._nadrevo_validate(at, bytes, 0, 0, recordAt);
    if (wasm.HEAP32[record + 1] === tooLong) return text;
    return libraryText((cleanAt, size) => wasm._nadrevo_clean(at, bytes, cleanAt, size));
}

// The record of a cleaned text, with the text as typed beside its number.
function withInput(result, input) {
    if (input === '' || typeof input !== 'string') return result;
    if (result instanceof Invalid) return Invalid.withInput(result, input);
    const { number, ...verdict } = result;
    return { number, input, ...verdict };
}

function validate(texts, options) {
    // Without options, as nearly every call is, without a call to read them.
    const judge = options === undefined ? everyKind : readOptions('validate', options);
    if (!judge.clean)
        return Array.isArray(texts) ? validateList(texts, judge) : validateOne(texts, judge);
    if (!Array.isArray(texts)) return withInput(validateOne(cleaned(texts), judge), texts);
    return validateList(texts.map(cleaned), judge).map((result, i) => withInput(result, texts[i]));
}

// --- Decoding ---

// It takes lang alone, and refuses any other option.
function decode(text, options) {
    if (typeof text !== 'string')
        throw new TypeError(`decode: a text must be a string, not ${typeof text}`);
    const judge = options === undefined ? everyKind : readOptions('decode', options);
    const lang = judge.language;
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
        fault < 0 ? null : messageOf(at, bytes, { ...everyKind, language: lang }),
    );
    const decoded = { number, kind: kindName(kind) };
    if (told) {
        // Each fact's phrase in the language, with its code beside it, in nadrevo-cli's order.
        const fact = (which, value) => [
            cText(wasm._nadrevo_fact_phrase(which, value, lang)),
            cText(wasm._nadrevo_fact_code(which, value)),
        ];
        const region = letter - 65;
        const [formatPhrase, formatCode] = fact(factFormat, format);
        const [sexPhrase, sexCode] = fact(factSex, sex);
        const [categoryPhrase, categoryCode] = fact(factCategory, category);
        const [rulesPhrase, rulesCode] = fact(factRules, rules);
        const [today, todayLetter] = letter ? fact(factRegion, region) : ['', ''];
        const renamed = letter ? wasm._nadrevo_region_renamed(region) : 0;
        const facts = {
            format: formatPhrase,
            format_code: formatCode,
            letter: letter ? String.fromCharCode(letter) : '',
            region: letter ? cText(wasm._nadrevo_region_name(region)) : '',
            sex: sexPhrase,
            sex_code: sexCode,
            category: categoryPhrase,
            category_code: categoryCode,
            rules: rulesPhrase,
            rules_code: rulesCode,
            serial: readText(at + serialAt, serialLength),
            issued_since: cText(wasm._nadrevo_format_issued_since(format)),
            valid_until: cText(wasm._nadrevo_format_valid_until(format)),
            region_today: today,
            region_today_letter: todayLetter,
            former_name: renamed ? cText(wasm._nadrevo_region_former_name(region, lang)) : '',
        };
        for (const [name, value] of Object.entries(facts)) if (value) decoded[name] = value;
        if (renamed) decoded.former_until = renamed;
        if (checkDigit >= 0) decoded.check_digit = checkDigit;
    }
    return Object.assign(decoded, { valid, reason, message });
}

// The check digit worked out: the terms of the number's check sum under the current rule, or null
// for a text that is not a number of a kind with a check digit, every character in place.
const checkTerms = 11;
function checkSum(text) {
    if (typeof text !== 'string')
        throw new TypeError(`checkSum: a text must be a string, not ${typeof text}`);
    const at = roomFor(text.length);
    const bytes = writeText(text, at);
    const size = 4 * (1 + 4 * checkTerms + 4);
    const out = resultArea.reserve(size);
    if (wasm._nadrevo_check_sum_of(at, bytes, 0, out) !== 1) return null;
    const fields = wasm.HEAP32.slice(out >> 2, (out >> 2) + size / 4);
    const terms = [];
    for (let i = 0; i < fields[0]; ++i) {
        const [place, digit, weight, counted] = fields.subarray(1 + 4 * i, 5 + 4 * i);
        terms.push({ place, digit, weight, counted });
    }
    const [sum, divisor, otherSum, passes] = fields.subarray(1 + 4 * checkTerms);
    return { terms, sum, divisor, other_sum: otherSum < 0 ? null : otherSum, passes: passes === 1 };
}

// --- Generating ---

const runOptions = ['kind', 'count', 'seed', 'rng', 'unique', 'invalid', 'lang'];
const oneOptions = ['kind', 'seed', 'rng', 'invalid', 'lang', ...drawOptions];
const generateOptions = [...runOptions, 'iterate', ...drawOptions];
const generatorArea = new Scratch();
const maxArray = 2 ** 32 - 1;

// The seeds of calls given neither a seed nor a rng, each drawn from the one before, from a
// start of 32 bits (splitmix32).
function seedStream(start) {
    let state = start;
    return () => {
        state = (state + 0x9e3779b9) | 0;
        let mixed = Math.imul(state ^ (state >>> 16), 0x85ebca6b);
        mixed = Math.imul(mixed ^ (mixed >>> 13), 0xc2b2ae35);
        return (mixed ^ (mixed >>> 16)) >>> 0;
    };
}

// A seed as the library takes it, 0 to 2^32 - 1: a whole number of any size is folded in, as its
// remainder after division by 2^32, so that a seed from faker.seed() or a counter needs no care.
function foldedSeed(value, what) {
    if (typeof value === 'bigint') return Number(BigInt.asUintN(32, value));
    if (typeof value !== 'number')
        throw new TypeError(`${what}: seed must be a number, not ${typeof value}`);
    if (!Number.isSafeInteger(value))
        throw new RangeError(`${what}: seed must be a whole number, not ${value}`);
    return ((value % 2 ** 32) + 2 ** 32) % 2 ** 32;
}

// The seed a rng gives: its next number, from 0 up to 1, spread over the seeds.
function seedFromRng(rng, what) {
    if (typeof rng !== 'function')
        throw new TypeError(`${what}: rng must be a function, not ${typeof rng}`);
    const drawn = rng();
    if (typeof drawn !== 'number' || !(drawn >= 0 && drawn <= 1))
        throw new RangeError(`${what}: rng must give numbers from 0 up to 1, not ${drawn}`);
    return Math.min(Math.floor(drawn * 2 ** 32), 2 ** 32 - 1);
}

// The seed of a call: its own, its rng's, or the next of the stream.
function seedOf(given, next, what) {
    if (given.seed !== undefined && given.rng !== undefined)
        throw new TypeError(`${what}: seed and rng do not go together`);
    if (given.seed !== undefined) return foldedSeed(given.seed, what);
    if (given.rng !== undefined) return seedFromRng(given.rng, what);
    return next();
}

// A run: the options as the library takes them, checked, and how many numbers to draw.
function runOf(options, known, next, what) {
    const given = checkedOptions(options, what, known);
    const kind = given.kind === undefined ? 0 : findKind(given.kind, what);
    // A count the library refuses in its words; one it takes that JavaScript cannot hold, here.
    if (typeof given.count === 'number' && commandOf(what))
        judged(what, [['count', String(given.count)]]);
    const count = wholeNumber(given.count, `${what}: count`, 1, Number.MAX_SAFE_INTEGER, () => 1);
    if (given.invalid !== undefined && typeof given.invalid !== 'string')
        throw new TypeError(`${what}: invalid must be a string, not ${typeof given.invalid}`);
    for (const name of drawOptions) {
        const value = given[name];
        const typed = typeof value === 'string' || (name === 'region' && typeof value === 'number');
        if (value !== undefined && !typed)
            throw new TypeError(
                `${what}: ${name} must be a string` +
                    `${name === 'region' ? ' or a number' : ''}, not ${typeof value}`,
            );
    }
    return {
        given,
        kind,
        count,
        language: language(given.lang, what),
        seed: seedOf(given, next, what),
        unique: flag(given.unique, `${what}: unique`),
        iterate: flag(given.iterate, `${what}: iterate`),
        what,
    };
}

// A generator of the run's numbers, or the library's refusal of its options.
function newGenerator(run) {
    const { given, kind, what } = run;
    const set = wasm._nadrevo_options_new();
    if (!set) throw outOfMemory();
    try {
        setOption(set, 'kind', kindNames[kind]);
        // The language of the library's refusal.
        if (run.language) setOption(set, 'lang', given.lang);
        if (given.invalid !== undefined) setOption(set, 'invalid', given.invalid);
        // So that a unique run its options cannot fill is refused in the library's words.
        if (run.unique) setOption(set, 'count', String(run.count));
        for (const name of drawOptions)
            if (given[name] !== undefined) setOption(set, name, given[name]);
        const made = generatorArea.reserve(4);
        const problem = messageArea.reserve(512);
        const status = wasm._nadrevo_generator_new(set, run.seed, run.unique, made, problem, 512);
        if (status === memoryError) throw outOfMemory();
        if (status < 0) {
            // An option the kind does not take is of the wrong type for it, as the declarations
            // say.
            const misplaced = drawOptions.some(
                (name) => given[name] !== undefined && !takes[kind].includes(name),
            );
            throw new (misplaced ? TypeError : RangeError)(`${what}: ${cText(problem)}`);
        }
    } finally {
        wasm._nadrevo_options_free(set);
    }
    return wasm.HEAPU32[generatorArea.at >> 2];
}

// How many distinct numbers the generator's options allow.
function capacityOf(generator) {
    const at = resultArea.reserve(8) >> 2;
    wasm._nadrevo_generator_capacity(generator, at << 2);
    return wasm.HEAPU32[at + 1] * 2 ** 32 + wasm.HEAPU32[at];
}

// The next numbers of the generator, at most count.
function nextNumbers(generator, count) {
    const size = numberBytes * count;
    const out = textArea.reserve(size);
    const used = lengthArea.reserve(4);
    if (wasm._nadrevo_generator_next(generator, count, out, size, used) <= 0) return [];
    return readText(out, wasm.HEAPU32[used >> 2] - 1).split('\n');
}

// The generators of iterators dropped before their end, freed when they are collected: the last
// resort, since an iterator frees its generator when it ends or is returned (a for...of left
// early), and makes it only when its first number is asked for.
const dropped = new FinalizationRegistry((held) => {
    if (held.generator) wasm._nadrevo_generator_free(held.generator);
});

// %IteratorPrototype%, which is Iterator.prototype with its take(), map()... where the runtime
// has them.
const iteratorPrototype = Object.getPrototypeOf(Object.getPrototypeOf([][Symbol.iterator]()));

class NumberIterator {
    #run;
    #held = { generator: 0 };
    #left;
    #numbers = [];
    #next = 0;

    constructor(run) {
        this.#run = run;
        this.#left = run.count;
    }

    next() {
        if (this.#next === this.#numbers.length) {
            if (this.#left === 0) return this.return();
            try {
                if (!this.#held.generator) {
                    this.#held.generator = newGenerator(this.#run);
                    dropped.register(this, this.#held, this.#held);
                }
                this.#numbers = nextNumbers(this.#held.generator, Math.min(batch, this.#left));
            } catch (error) {
                throw wasm.abandoned(error) ? outOfMemory() : error;
            }
            if (this.#numbers.length === 0) return this.return();
            this.#left -= this.#numbers.length;
            this.#next = 0;
        }
        return { done: false, value: this.#numbers[this.#next++] };
    }

    return() {
        const held = this.#held;
        if (held.generator) {
            dropped.unregister(held);
            wasm._nadrevo_generator_free(held.generator);
            held.generator = 0;
        }
        this.#left = 0;
        this.#numbers = [];
        this.#next = 0;
        return { done: true, value: undefined };
    }

    get [Symbol.toStringTag]() {
        return 'Nadrevo Numbers';
    }
}
Object.setPrototypeOf(NumberIterator.prototype, iteratorPrototype);

// An iterator of the run, whose options are judged now, as generate's are, but whose generator is
// made when its first number is asked for.
function iterate(run) {
    wasm._nadrevo_generator_free(newGenerator(run));
    return new NumberIterator(run);
}

function numbers(run) {
    if (run.iterate) return iterate(run);
    if (run.count > maxArray)
        throw new RangeError(
            `${run.what}: count ${run.count} is more than an array holds (${maxArray}); ` +
                'generateIter gives them one at a time',
        );
    const generator = newGenerator(run);
    const drawn = new Array(run.count);
    try {
        // The capacity was checked, so every call gives numbers; were one to give none, it ends.
        for (let done = 0; done < run.count;) {
            const more = nextNumbers(generator, Math.min(batch, run.count - done));
            if (more.length === 0) break;
            for (const number of more) drawn[done++] = number;
        }
    } finally {
        wasm._nadrevo_generator_free(generator);
    }
    return drawn;
}

// The calls that draw, with the seeds of those given neither a seed nor a rng drawn from a stream
// of their own.
function drawing(next) {
    return {
        generate: guarded((options) => numbers(runOf(options, generateOptions, next, 'generate'))),
        generateOne: guarded(
            (options) => numbers(runOf(options, oneOptions, next, 'generateOne'))[0],
        ),
        generateIter: guarded((options) =>
            iterate(runOf(options, generateOptions, next, 'generateIter')),
        ),
    };
}

// The stream of the package's own calls, from a seed drawn when it is loaded, or set by seed().
let startSeed = Math.floor(Math.random() * 2 ** 32);
let nextSeed = seedStream(startSeed);
const { generate, generateOne, generateIter } = drawing(() => nextSeed());

// Sets the start of the stream that calls without a seed or a rng draw their seeds from, when
// given one, and returns it: the same start gives the same calls the same numbers again.
function seed(value) {
    if (value !== undefined) {
        startSeed = foldedSeed(value, 'seed');
        nextSeed = seedStream(startSeed);
    }
    return startSeed;
}

// The calls that draw, on a stream of their own from the seed (random unless given), which they
// report as seed: what a test gives each of its cases.
function seeded(value) {
    const start =
        value === undefined ? Math.floor(Math.random() * 2 ** 32) : foldedSeed(value, 'seeded');
    return { seed: start, ...drawing(seedStream(start)) };
}

const atOptions = ['kind', 'invalid', 'lang', ...drawOptions];

// How many distinct numbers the options allow: the indexes numberAt takes.
function capacity(options) {
    const generator = newGenerator(runOf(options, atOptions, () => 0, 'capacity'));
    try {
        return capacityOf(generator);
    } finally {
        wasm._nadrevo_generator_free(generator);
    }
}

// The number at index of the options' numbers, whatever the seed: small indexes give the kind's
// first numbers, and with invalid, the number at that index made to fail.
function numberAt(options, index) {
    const run = runOf(options, atOptions, () => 0, 'numberAt');
    const generator = newGenerator(run);
    try {
        const capacity = capacityOf(generator);
        wholeNumber(index, 'numberAt: index', 0, capacity - 1, () => 0);
        const out = textArea.reserve(numberBytes + 1);
        const length = wasm._nadrevo_generator_at(generator, BigInt(index), out, numberBytes + 1);
        return readText(out, length);
    } finally {
        wasm._nadrevo_generator_free(generator);
    }
}

// --- People and companies ---

// The options of people and companies beyond the run's, and the library's names for them.
const personOptions = {
    kind: 'kind',
    region: 'region',
    sex: 'sex',
    category: 'category',
    born: 'born',
    age: 'age',
    asOf: 'as-of',
    address: 'address',
};
const companyOptions = { rule: 'rule' };
const recordRuns = ['count', 'seed', 'rng', 'unique', 'lang'];

// count records of the library's run of that kind (0 people, 1 companies), each the object of
// the JSON line nadrevo-cli writes.
function records(what, named, options, call) {
    const given = checkedOptions(options, call, [...recordRuns, ...Object.keys(named)]);
    const count = wholeNumber(given.count, `${call}: count`, 1, maxArray, () => 1);
    const lang = language(given.lang, call);
    const set = wasm._nadrevo_options_new();
    if (!set) throw outOfMemory();
    let made;
    try {
        // The language of the library's refusal.
        if (lang) setOption(set, 'lang', given.lang);
        for (const [name, option] of Object.entries(named)) {
            const value = given[name];
            if (value === undefined) continue;
            if (typeof value !== 'string' && !(name === 'region' && typeof value === 'number'))
                throw new TypeError(`${call}: ${name} must be a string, not ${typeof value}`);
            setOption(set, option, value);
        }
        const at = generatorArea.reserve(4);
        const problem = messageArea.reserve(512);
        const status = wasm._nadrevo_records_new(
            set,
            what,
            seedOf(given, () => nextSeed(), call),
            flag(given.unique, `${call}: unique`),
            at,
            problem,
            512,
        );
        if (status === memoryError) throw outOfMemory();
        if (status < 0) throw new RangeError(`${call}: ${cText(problem)}`);
        made = wasm.HEAPU32[at >> 2];
    } finally {
        wasm._nadrevo_options_free(set);
    }
    const drawn = [];
    try {
        for (let size = 1024; drawn.length < count;) {
            const out = textArea.reserve(size);
            const length = wasm._nadrevo_records_next(made, out, size);
            if (length < 0) break;
            if (length >= size) size = length + 1;
            else drawn.push(JSON.parse(readText(out, length)));
        }
    } finally {
        wasm._nadrevo_records_free(made);
    }
    return drawn;
}

const person = (options) => records(0, personOptions, options, 'person');
const company = (options) => records(1, companyOptions, options, 'company');

// Every field of a person or a company that disagrees with another, as nadrevo-cli's check
// reports them: { field, reason, message }, the message in the language asked.
function checkRecord(record, options) {
    if (typeof record !== 'object' || record === null || Array.isArray(record))
        throw new TypeError('checkRecord: a record must be an object');
    const lang = language(checkedOptions(options, 'checkRecord', ['lang']).lang, 'checkRecord');
    const fields = Object.entries(record).map(([key, value]) => [
        key,
        value == null ? '' : String(value),
    ]);
    const names = cNames(...fields.flat());
    const pointers = lengthArea.reserve(8 * fields.length) >> 2;
    fields.forEach((_, i) => {
        wasm.HEAPU32[pointers + i] = names[2 * i];
        wasm.HEAPU32[pointers + fields.length + i] = names[2 * i + 1];
    });
    const text = libraryText((out, size) =>
        wasm._nadrevo_check_record_in(
            pointers << 2,
            (pointers + fields.length) << 2,
            fields.length,
            lang,
            out,
            size,
        ),
    );
    return text
        .split('\n')
        .filter(Boolean)
        .map((line) => {
            const [field, reason, ...message] = line.split('\t');
            return { field, reason, message: message.join('\t') };
        });
}

// A workbook (.xlsx) of the rows, every cell text, as nadrevo-cli generate --format xlsx writes
// it: its bytes.
function workbook(rows) {
    if (!Array.isArray(rows) || !rows.every(Array.isArray))
        throw new TypeError('workbook: rows must be an array of arrays of cells');
    const columns = rows.length ? rows[0].length : 0;
    if (!rows.every((row) => row.length === columns))
        throw new RangeError('workbook: every row must have as many cells as the first');
    const cells = rows.flat().map((cell) => (cell == null ? '' : String(cell)));
    const names = cNames(...cells);
    const pointers = lengthArea.reserve(4 * cells.length) >> 2;
    names.forEach((at, i) => (wasm.HEAPU32[pointers + i] = at));
    for (let size = 4096; ;) {
        const out = messageArea.reserve(size);
        const length = wasm._nadrevo_workbook(pointers << 2, rows.length, columns, out, size);
        if (length === memoryError) throw outOfMemory();
        if (length < size) return wasm.HEAPU8.slice(out, out + length);
        size = length + 1;
    }
}

// --- Completing ---

// The check rule under which business numbers are completed: both, which every system accepts.
const bothRules = rules.indexOf('both');

function complete(text, options) {
    if (typeof text !== 'string')
        throw new TypeError(`complete: a text must be a string, not ${typeof text}`);
    // By default every kind with a check digit, and business numbers under both rules.
    const judge =
        options === undefined
            ? { kinds: 0, rule: bothRules, language: 0 }
            : readOptions('complete', options);
    const at = roomFor(text.length);
    const bytes = writeText(text, at);
    const digits = wasm._nadrevo_complete(at, bytes, judge.kinds, judge.rule);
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
            ? messageOf(at, bytes, { ...everyKind, language: judge.language })
            : libraryText((messageAt, size) =>
                  wasm._nadrevo_completion_message_in(
                      at,
                      bytes,
                      judge.kinds,
                      judge.rule,
                      judge.language,
                      messageAt,
                      size,
                  ),
              );
    return { partial, numbers, message };
}

// --- Tables ---

function kinds() {
    return kindNames.map((name, kind) => ({
        name,
        summary: cText(wasm._nadrevo_kind_summary(kind)),
        options: [...takes[kind]],
        invalid: [...invalidReasons[kind]],
    }));
}

// The option language: for each call the options it takes, each with the values it takes (none
// for a number; true and false for a flag).
function options() {
    return Object.fromEntries(
        [...commandOptions].map(([command, names]) => [
            command,
            Object.fromEntries(
                names.map((name) => [
                    name,
                    optionValues
                        .get(name)
                        .filter((value) =>
                            wasm._nadrevo_command_takes_value(...cNames(command, name, value)),
                        ),
                ]),
            ),
        ]),
    );
}

// Each region's name today in the language asked, English unless given.
function regions(options) {
    const lang = language(checkedOptions(options, 'regions', ['lang']).lang, 'regions');
    return table(wasm._nadrevo_region_name).map((region, index) => {
        const position = wasm._nadrevo_region_list_position(index);
        return {
            position: position < 0 ? null : position,
            letter: String.fromCharCode(65 + index),
            code: wasm._nadrevo_region_code(index),
            today: cText(wasm._nadrevo_fact_phrase(factRegion, index, lang)),
            issued: wasm._nadrevo_region_issued(index) === 1,
            region,
        };
    });
}

// The package's version is the library's, with a patch level of 0 where it has none, as the
// build wrote it beside the module.
const version = wasm.version;

// The call's result for the arguments; each call that the module fails for want of memory is a
// RangeError, and the module is as it was before the call. Every call takes two arguments at
// most, which are passed as they are, for speed.
function guardedCall(call, first, second) {
    if (!prepared) prepare();
    try {
        return call(first, second);
    } catch (error) {
        throw wasm.abandoned(error) ? outOfMemory() : error;
    }
}

function guarded(call) {
    return (first, second) => guardedCall(call, first, second);
}

// validate's own, so that the function it calls is known where it is inlined: the call inside
// guarded's wrappers sees every call's function, and is inlined for none.
const safeValidate = (texts, options) => guardedCall(validate, texts, options);
const safeDecode = guarded(decode);
const safeCheckSum = guarded(checkSum);
const safeComplete = guarded(complete);
const safeCapacity = guarded(capacity);
const safeNumberAt = guarded(numberAt);
const safeKinds = guarded(kinds);
const safeOptions = guarded(options);
const safePerson = guarded(person);
const safeCompany = guarded(company);
const safeCheckRecord = guarded(checkRecord);
const safeRegions = guarded(regions);
const safeWorkbook = guarded(workbook);

// The module's bytes are exported too, undeclared, for the CommonJS entry inside a bundle.
export {
    moduleText,
    safeValidate as validate,
    safeDecode as decode,
    safeCheckSum as checkSum,
    generate,
    generateOne,
    generateIter,
    seed,
    seeded,
    safeCapacity as capacity,
    safeNumberAt as numberAt,
    safeComplete as complete,
    safePerson as person,
    safeCompany as company,
    safeCheckRecord as checkRecord,
    safeKinds as kinds,
    safeOptions as options,
    safeRegions as regions,
    safeWorkbook as workbook,
    version,
};
