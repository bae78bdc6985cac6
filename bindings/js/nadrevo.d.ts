// Taiwanese identity numbers of seven kinds, generated, validated and decoded by libnadrevo.

/** The kinds, as nadrevo-cli names them. */
export type KindName =
    | 'national'
    | 'resident'
    | 'resident-old'
    | 'business'
    | 'certificate'
    | 'mobile-barcode'
    | 'donation-code';

/** Why a text is not a valid number: nadrevo-cli's stable reason codes. */
export type Reason =
    | 'blank'
    | 'too-long'
    | 'nul-byte'
    | 'not-utf8'
    | 'control-character'
    | 'length'
    | 'character'
    | 'check-digit'
    | 'kind'
    /** A value given to validate that is not a string, such as null. */
    | 'not-string';

/** The 26 place letters. */
export type RegionLetter =
    | 'A'
    | 'B'
    | 'C'
    | 'D'
    | 'E'
    | 'F'
    | 'G'
    | 'H'
    | 'I'
    | 'J'
    | 'K'
    | 'L'
    | 'M'
    | 'N'
    | 'O'
    | 'P'
    | 'Q'
    | 'R'
    | 'S'
    | 'T'
    | 'U'
    | 'V'
    | 'W'
    | 'X'
    | 'Y'
    | 'Z';
/** A position in the window's region list of 22, A to V. */
export type RegionPosition =
    | 0
    | 1
    | 2
    | 3
    | 4
    | 5
    | 6
    | 7
    | 8
    | 9
    | 10
    | 11
    | 12
    | 13
    | 14
    | 15
    | 16
    | 17
    | 18
    | 19
    | 20
    | 21;
/**
 * A letter A to Z, a region as the window's list shows it such as '台中市(B)', a list position
 * 0 to 21, or a set of letters: 'all', 'issued' (the letters still issued) or 'any' (the
 * default: A to V for national numbers, the letters still issued for resident ones, A to Z for
 * resident-old).
 */
export type Region =
    RegionLetter | RegionPosition | `${string}(${RegionLetter})` | 'all' | 'issued' | 'any';
export type Sex = 'male' | 'female' | 'any';
/** A category digit '0' to '9', or a group of them. */
export type Category =
    | '0'
    | '1'
    | '2'
    | '3'
    | '4'
    | '5'
    | '6'
    | '7'
    | '8'
    | '9'
    | 'foreign'
    | 'unregistered-national'
    | 'hong-kong-macao'
    | 'mainland-china'
    | 'any';
/**
 * The check rule for business numbers: 'current' (in force since 2023-04-01: divisible by 5),
 * 'legacy' (the rule before it: by 10) or 'both' (which every number valid under the legacy rule
 * is).
 */
export type Rule = 'current' | 'legacy' | 'both';

/** Why numbers made to fail on purpose fail: validate's reason codes, or any of them. */
export type InvalidReason = 'check-digit' | 'length' | 'character' | 'any';

/** The language of messages and phrases: English, or Traditional Chinese as Taiwan writes it. */
export type Lang = 'en' | 'zh-TW';

interface LangOption {
    /** 'en' unless given. */
    lang?: Lang;
}

/** Decoded facts as codes, the same in every language; a sex and a category as generate takes them. */
export type SexCode = 'male' | 'female';
export type FormatCode = 'current' | 'earlier';
export type CategoryCode =
    | 'foreign'
    | 'unregistered-national'
    | 'hong-kong-macao'
    | 'mainland-china'
    | 'national-or-chinese';
/** The check rules a business number passes: neither, the current one alone, or both. */
export type RulesCode = 'none' | 'current-only' | 'both';

/**
 * Where a call's numbers come from: a seed, a rng, or neither, when the seed is the next of the
 * stream that seed() starts. The same seed gives the same numbers everywhere.
 */
interface SeedOptions {
    /**
     * Any whole number: 0 to 4294967295 as it is, and beyond as its remainder after division by
     * 2^32, so that 2^32 + 5 is 5 and -1 is 4294967295.
     */
    seed?: number | bigint;
    /**
     * A function that gives numbers from 0 up to 1, as Math.random, faker's
     * () => faker.number.float() and fast-check's do: the call's seed is its next number times
     * 2^32. Not with seed.
     */
    rng?: () => number;
}

interface RunOptions extends SeedOptions, LangOption {
    /** How many numbers; 1 unless given. */
    count?: number;
    /** No number twice; not with invalid. */
    unique?: boolean;
}

interface CheckDigitOptions {
    /**
     * Numbers of the kind made to fail for this reason, which no kind's rule accepts, as
     * nadrevo-cli generate --invalid makes them.
     */
    invalid?: InvalidReason;
}

interface NoCheckDigitOptions {
    /** As for the other kinds, but for a check digit: these have none. */
    invalid?: Exclude<InvalidReason, 'check-digit'>;
}

interface HolderOptions {
    region?: Region;
    sex?: Sex;
}

/** A kind and the options it takes, and no others. */
export type KindOptions =
    | ({ kind?: 'national' } & HolderOptions & CheckDigitOptions)
    | ({ kind: 'resident'; category?: Category } & HolderOptions & CheckDigitOptions)
    | ({ kind: 'resident-old' } & HolderOptions & CheckDigitOptions)
    | ({ kind: 'business'; rule?: Rule } & CheckDigitOptions)
    | ({ kind: 'certificate' | 'mobile-barcode' | 'donation-code' } & NoCheckDigitOptions);

/** What to draw: each kind takes its own options, and no others. */
export type GenerateOptions = RunOptions & KindOptions;

/** What generateOne draws: a kind's options, and a seed or a rng. */
export type GenerateOneOptions = SeedOptions & LangOption & KindOptions;

/**
 * Numbers one at a time: an iterator on Iterator.prototype, with its take(), map()... where the
 * runtime has them (node 22 and later, current browsers). It frees what it holds in the library
 * when it ends or is returned, as a for...of left early returns it.
 */
export interface NumberIterator extends IteratorObject<string, undefined, unknown> {
    [Symbol.iterator](): NumberIterator;
}

/**
 * The numbers the options allow. Throws a TypeError for an option of the wrong type or one the
 * kind does not take, and a RangeError for a value outside its range; the library's refusals are
 * in the language lang.
 */
export function generate(options?: GenerateOptions & { iterate?: false }): string[];
/** The same numbers one at a time, without an array of them all. */
export function generate(options: GenerateOptions & { iterate: true }): NumberIterator;
export function generate(
    options: GenerateOptions & { iterate: boolean },
): string[] | NumberIterator;
export function generateIter(options?: GenerateOptions): NumberIterator;
/** One number, as faker's calls give one value: the first that generate gives. */
export function generateOne(options?: GenerateOneOptions): string;

/**
 * The start of the stream that calls given neither a seed nor a rng draw their seeds from: drawn
 * when the package is loaded, or the one given, folded as seed options are. Setting it again
 * gives the same calls the same numbers again.
 */
export function seed(start?: number | bigint): number;

/** The calls that draw, on a stream of their own. */
export interface Seeded {
    /** The stream's start, to give seeded() again to replay it. */
    readonly seed: number;
    generate: typeof generate;
    generateIter: typeof generateIter;
    generateOne: typeof generateOne;
}

/** The calls that draw, on a stream of their own from the seed, random unless given. */
export function seeded(start?: number | bigint): Seeded;

/** The options of a kind's numbers by index, as capacity and numberAt take them. */
export type IndexOptions = LangOption & KindOptions;

/** How many distinct numbers the options allow: the indexes numberAt takes. */
export function capacity(options?: IndexOptions): number;

/**
 * The number at index (below the capacity) of the options' numbers, whatever the seed: small
 * indexes give the kind's first numbers (A100000001... for national ones); with invalid, the
 * number at that index made to fail.
 */
export function numberAt(options: IndexOptions | undefined, index: number): string;

interface Judged {
    /** The text without its surrounding blanks, or cleaned with clean; '' for a non-string. */
    number: string;
    /** With clean, the text as typed (none for an empty one). */
    input?: string;
}

/** A valid number, and its kind. */
export interface ValidNumber extends Judged {
    valid: true;
    kind: KindName;
    reason: null;
    message: null;
}

/**
 * A text that is not a valid number, and why. Its message is made when it is first read, and
 * then kept, not as an own property; JSON.stringify and node's console.log show it.
 */
export interface InvalidNumber extends Judged {
    valid: false;
    /** The kind it was judged as; null when its first characters fit no kind. */
    kind: KindName | null;
    reason: Reason;
    /** Why, such as 'check digit 8 should be 9' ('檢查碼應為 9，不是 8' with lang 'zh-TW'). */
    readonly message: string;
}

/** A validation, as nadrevo-cli validate --format jsonl writes it: valid tells which. */
export type Validation = ValidNumber | InvalidNumber;

export interface ValidateOptions extends LangOption {
    /** The kinds accepted; all of them unless given. */
    kinds?: readonly KindName[];
    /** The check rule for business numbers: 'current' unless given. */
    rule?: Rule;
    /**
     * Judge each text as pasted text cleaned: lower-case and full-width letters and digits made
     * capital and plain, inner spaces, hyphens and dots dropped. The record then gives the text
     * as typed as its input.
     */
    clean?: boolean;
}

/**
 * Judges a text, or each of a list of texts; a bad number, or a value that is not a string, is a
 * result, never an exception.
 */
export function validate<T>(
    texts: T,
    options?: ValidateOptions,
): T extends readonly unknown[] ? Validation[] : Validation;

/**
 * A decoding, as nadrevo-cli decode --format jsonl writes it: the facts a kind tells, each as a
 * phrase in the language asked for with its code beside it.
 */
export interface Decoding {
    /** The text without its surrounding blanks. */
    number: string;
    kind: KindName | null;
    /** Such as 'earlier, valid until 2030-12-31'. */
    format?: string;
    format_code?: FormatCode;
    letter?: string;
    /** The letter's place as the window's region list names it, such as '台中市(B)'. */
    region?: string;
    /** 'male' or 'female', '男' or '女'. */
    sex?: string;
    sex_code?: SexCode;
    category?: string;
    category_code?: CategoryCode;
    rules?: string;
    rules_code?: RulesCode;
    serial?: string;
    /** The day the current format was first issued. */
    issued_since?: '2021-01-02';
    /** The last day the earlier format is valid. */
    valid_until?: '2030-12-31';
    /** The letter's region as it is called today, with its former name where it changed. */
    region_today?: string;
    /** The letter of that region today, as generate's region takes it: 'B' for L. */
    region_today_letter?: string;
    /** The name the region had before, and the year that name ended. */
    former_name?: string;
    former_until?: number;
    check_digit?: number;
    valid: boolean;
    reason: Reason | null;
    message: string | null;
}

export function decode(text: string, options?: LangOption): Decoding;

/** One digit's part in a check sum; a region letter stands for the two digits of its code, two
 * terms of the same place. */
export interface CheckTerm {
    /** Where its character stands in the number, from 0. */
    place: number;
    digit: number;
    weight: number;
    /** What the sum adds: digit times weight, and for a business number that product's digits
     * added up. */
    counted: number;
}

/** How a number's check digit is judged, under the current rule. */
export interface CheckSum {
    terms: CheckTerm[];
    sum: number;
    /** 10, or 5 for a business number. */
    divisor: number;
    /** For a business number whose seventh digit is 7, whose product 28 counts 2 + 8 = 10: the
     * sum with that 10 counted as 1 + 0, which passes as well. */
    other_sum: number | null;
    /** Whether the check digit is right, as validate judges it. */
    passes: boolean;
}

/** The check sum of a number of a kind with a check digit, its characters all in place and its
 * check digit right or not; null for any other text. */
export function checkSum(text: string): CheckSum | null;

/** What a number without its check digit completes to. */
export interface Completion {
    /** The text without its surrounding blanks. */
    partial: string;
    /** The valid numbers: one, or two for a business number whose seventh digit is 7. */
    numbers: string[];
    /** Why it completes to none, such as '5 characters long, not 9'; null when it completes. */
    message: string | null;
}

export interface CompleteOptions extends LangOption {
    /** The kinds to complete to; every kind with a check digit unless given. */
    kinds?: readonly ('national' | 'resident' | 'resident-old' | 'business')[];
    /** The check rule for business numbers: 'both' unless given. */
    rule?: Rule;
}

/**
 * The valid numbers that a national, resident or business number without its last character
 * completes to, as nadrevo-cli complete gives them; business numbers valid under both rules
 * unless the options say otherwise.
 */
export function complete(partial: string, options?: CompleteOptions): Completion;

export interface KindInfo {
    name: KindName;
    /** What the kind is, in its Chinese name and English. */
    summary: string;
    /** The options of generate that only some kinds take, which this kind takes. */
    options: ('region' | 'sex' | 'category' | 'rule')[];
    /** The reasons its numbers can be made to fail for. */
    invalid: InvalidReason[];
}

/** How many records, and from which seed; unique gives no number twice; lang, the language of a
 * refusal. */
interface RecordRunOptions extends SeedOptions, LangOption {
    count?: number;
    unique?: boolean;
}

/** What person draws, as nadrevo-cli person takes it. */
export interface PersonOptions extends RecordRunOptions {
    kind?: 'national' | 'resident';
    region?: string | number;
    sex?: 'male' | 'female' | 'any';
    /** Resident people: a digit or a group name, as generate takes it. */
    category?: string;
    /** 'FROM..TO', days written YYYY-MM-DD; fixed by default, so that a seed's people stay. */
    born?: string;
    /** 'MIN-MAX' years old on asOf, which goes with it. */
    age?: string;
    asOf?: string;
    address?: 'registered' | 'anywhere';
}

/** A person whose every field agrees, with the keys and values of nadrevo-cli's JSON lines. */
export interface Person {
    number: string;
    name: string;
    /** As a Taiwanese passport writes it: 'CHEN, YI-CHUN'. */
    name_latin: string;
    sex: 'male' | 'female';
    birth_date: string;
    /** In the Republic's calendar: '080/01/02'. */
    birth_date_roc: string;
    postal_code: string;
    city: string;
    district: string;
    street: string;
    address: string;
    mobile: string;
    landline: string;
    /** At example.com, example.org, example.net or under .test. */
    email: string;
}

export interface CompanyOptions extends RecordRunOptions {
    /** 'both' (the default), 'current' or 'current-only': those only the 2023 rule accepts. */
    rule?: 'both' | 'current' | 'current-only';
}

export interface Company {
    number: string;
    /** With 股份有限公司, 有限公司, 企業社 or 商行. */
    name: string;
    representative: string;
    postal_code: string;
    city: string;
    district: string;
    street: string;
    address: string;
    landline: string;
    founded: string;
}

/**
 * People whose every field agrees: the same seed gives the people nadrevo-cli person gives.
 * Throws a RangeError with the library's message for options that allow no one.
 */
export function person(options?: PersonOptions): Person[];
/** Companies, as nadrevo-cli company gives them for the seed. */
export function company(options?: CompanyOptions): Company[];

/** A field that disagrees with another: its key, a stable reason code and a message. */
export interface Disagreement {
    field: string;
    reason: string;
    message: string;
}

/**
 * Every field of a person or a company that disagrees with another, as nadrevo-cli check says,
 * the messages in lang; the fields and reasons are the same in every language.
 */
export function checkRecord(record: Record<string, unknown>, options?: LangOption): Disagreement[];

/**
 * An Excel workbook (.xlsx) of the rows, every cell text and formatted as text, as nadrevo-cli
 * generate --format xlsx writes its rows, so that 07595483 keeps its leading 0: the file's bytes.
 */
export function workbook(rows: readonly (readonly string[])[]): Uint8Array;

/** The seven kinds, as nadrevo-cli kinds lists them. */
export function kinds(): KindInfo[];

export interface RegionInfo {
    /** The place in the window's region list of 22, A to V; null for W to Z. */
    position: number | null;
    letter: string;
    /** The two-digit code that stands for the letter in the check sum. */
    code: number;
    /** The place as it is called today, with its former name where it changed, such as
     * '新北市 (台北縣 until 2010)'. */
    today: string;
    /** Whether numbers are still issued under it: L, R, S and Y are not. */
    issued: boolean;
    /** Such as '台中市(B)'. */
    region: string;
}

/** The 26 letters, A to Z, as nadrevo-cli regions lists them; their names today in lang. */
export function regions(options?: LangOption): RegionInfo[];

/**
 * The option language, as every front end speaks it: for each call the options it takes, each
 * with the values it takes as a list offers them (none for a number; 'true' and 'false' for a
 * flag). A region also takes a list text such as '台中市(B)' and a list position 0 to 21.
 */
export function options(): Record<
    'generate' | 'validate' | 'complete' | 'decode',
    Record<string, string[]>
>;

/** The version of the package, that of the library inside with its patch level: '1.21.0'. */
export const version: string;
