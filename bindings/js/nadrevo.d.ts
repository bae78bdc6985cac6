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
    | 'kind';

/**
 * A letter A to Z, a region as the window's list shows it such as '台中市(B)', a list position
 * 0 to 21, 'all', 'issued' (the letters still issued) or 'any' (the default: A to V for
 * national numbers, the letters still issued for resident ones, A to Z for resident-old).
 */
export type Region = string | number;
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

interface RunOptions {
    /** How many numbers; 1 unless given. */
    count?: number;
    /** 0 to 4294967295: the same seed gives the same numbers everywhere; random unless given. */
    seed?: number;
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

/** What to draw: each kind takes its own options, and no others. */
export type GenerateOptions = RunOptions &
    (
        | ({ kind?: 'national' } & HolderOptions & CheckDigitOptions)
        | ({ kind: 'resident'; category?: Category } & HolderOptions & CheckDigitOptions)
        | ({ kind: 'resident-old' } & HolderOptions & CheckDigitOptions)
        | ({ kind: 'business'; rule?: Rule } & CheckDigitOptions)
        | ({ kind: 'certificate' | 'mobile-barcode' | 'donation-code' } & NoCheckDigitOptions)
    );

/**
 * The numbers the options allow. Throws a TypeError for an option of the wrong type or one the
 * kind does not take, and a RangeError for a value outside its range.
 */
export function generate(options?: GenerateOptions & { iterate?: false }): string[];
/** The same numbers one at a time, without an array of them all. */
export function generate(options: GenerateOptions & { iterate: true }): IterableIterator<string>;
export function generateIter(options?: GenerateOptions): IterableIterator<string>;

/** A validation, as nadrevo-cli validate --format jsonl writes it. */
export interface Validation {
    /** The text without its surrounding blanks, or cleaned with clean. */
    number: string;
    /** With clean, the text as typed (none for an empty one). */
    input?: string;
    valid: boolean;
    /** The kind it was judged as; null when its first characters fit no kind. */
    kind: KindName | null;
    /** Null for a valid number. */
    reason: Reason | null;
    /** Why, such as 'check digit 8 should be 9'; null for a valid number. */
    message: string | null;
}

export interface ValidateOptions {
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

/** Judges a text, or each of a list of texts; a bad number is a result, never an exception. */
export function validate(text: string, options?: ValidateOptions): Validation;
export function validate(texts: readonly string[], options?: ValidateOptions): Validation[];

/** A decoding, as nadrevo-cli decode --format jsonl writes it: the facts a kind tells. */
export interface Decoding {
    /** The text without its surrounding blanks. */
    number: string;
    kind: KindName | null;
    format?: string;
    letter?: string;
    region?: string;
    sex?: 'male' | 'female';
    category?: string;
    rules?: string;
    serial?: string;
    check_digit?: number;
    valid: boolean;
    reason: Reason | null;
    message: string | null;
}

export function decode(text: string): Decoding;

/** What a number without its check digit completes to. */
export interface Completion {
    /** The text without its surrounding blanks. */
    partial: string;
    /** The valid numbers: one, or two for a business number whose seventh digit is 7. */
    numbers: string[];
    /** Why it completes to none, such as '5 characters long, not 9'; null when it completes. */
    message: string | null;
}

/**
 * The valid numbers that a national, resident or business number without its last character
 * completes to, as nadrevo-cli complete gives them; business numbers valid under both rules.
 */
export function complete(partial: string): Completion;

export interface KindInfo {
    name: KindName;
    /** What the kind is, in its Chinese name and English. */
    summary: string;
    /** The options of generate that the kind takes. */
    options: ('region' | 'sex' | 'category' | 'rule')[];
}

/** The seven kinds, as nadrevo-cli kinds lists them. */
export function kinds(): KindInfo[];

export interface RegionInfo {
    /** The place in the window's region list of 22, A to V; null for W to Z. */
    position: number | null;
    letter: string;
    /** The two-digit code that stands for the letter in the check sum. */
    code: number;
    /** Whether numbers are still issued under it: L, R, S and Y are not. */
    issued: boolean;
    /** Such as '台中市(B)'. */
    region: string;
}

/** The 26 letters, A to Z, as nadrevo-cli regions lists them. */
export function regions(): RegionInfo[];

/** The version of the package, that of the library inside with its patch level: '1.21.0'. */
export const version: string;
