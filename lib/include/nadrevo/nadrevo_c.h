#ifndef NADREVO_NADREVO_C_H
#define NADREVO_NADREVO_C_H

/** @file
 * libnadrevo from C, and from any language that can call C: generating, validating and decoding
 * numbers of every kind, through plain C types and buffers the caller owns.
 *
 * Contract:
 * - Codes are stable: each enumerator keeps its value in every later version; new ones are added
 *   at the end.
 * - Texts are UTF-8. A text argument is a pointer and a length in bytes, and may hold any byte,
 *   NUL included; a name argument (option names and values, kind names) is NUL-terminated.
 * - The library allocates only behind the two handles, nadrevo_options and nadrevo_generator; the
 *   caller frees each with its _free function. Every other result is written into the caller's
 *   buffers or is a constant string that lives as long as the program.
 * - A call that writes text into a buffer of Size bytes returns the length the whole text has,
 *   without its terminating NUL, as snprintf does: when that is Size or more, the text was cut
 *   and the call can be repeated with a buffer of that length plus one. With Size 0 the buffer
 *   may be NULL and nothing is written. NADREVO_NUMBER_BUFFER bytes hold any number.
 * - Calls that can fail return a negative NADREVO_ERROR_ code; none aborts or throws, and one
 *   that runs out of memory returns NADREVO_ERROR_MEMORY (or NULL, for a handle).
 * - Counts and lengths that a result gives back fit it: a text of 2^32 bytes or more, and a
 *   count of 2^31 or more, are refused with NADREVO_ERROR_ARGUMENT where a result would give
 *   them, as each call says.
 * - Threads: calls on different handles, and every call without a handle, are safe from any
 *   thread at the same time. One handle is used by one thread at a time.
 */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/** The longest number of any kind is 16 bytes; with its NUL, or its line end in a batch, 17. */
#define NADREVO_NUMBER_BUFFER 17
/** A number made to fail for its length may be one byte longer. */
#define NADREVO_INVALID_NUMBER_BUFFER 18

/** Kinds, in the order nadrevo_kind_name lists them. A set of kinds is a mask of (1u << kind);
 * the mask 0 stands for every kind. */
enum nadrevo_kind
{
    NADREVO_KIND_NATIONAL = 0,
    NADREVO_KIND_RESIDENT = 1,
    NADREVO_KIND_RESIDENT_OLD = 2,
    NADREVO_KIND_BUSINESS = 3,
    NADREVO_KIND_CERTIFICATE = 4,
    NADREVO_KIND_MOBILE_BARCODE = 5,
    NADREVO_KIND_DONATION_CODE = 6
};
#define NADREVO_KIND_COUNT 7

/** Why a text is not a valid number; -1 for a valid one. nadrevo_fault_code names each. */
enum nadrevo_fault
{
    NADREVO_VALID = -1,
    NADREVO_FAULT_BLANK = 0,
    NADREVO_FAULT_TOO_LONG = 1,
    NADREVO_FAULT_NUL_BYTE = 2,
    NADREVO_FAULT_NOT_UTF8 = 3,
    NADREVO_FAULT_CONTROL_CHARACTER = 4,
    NADREVO_FAULT_LENGTH = 5,
    NADREVO_FAULT_CHARACTER = 6,
    NADREVO_FAULT_CHECK_DIGIT = 7,
    NADREVO_FAULT_KIND_NOT_ACCEPTED = 8
};

/** The check rule business numbers are validated under. */
enum nadrevo_rule
{
    /** In force since 2023-04-01: the weighted sum divisible by 5. */
    NADREVO_RULE_CURRENT = 0,
    /** Before: divisible by 10. */
    NADREVO_RULE_LEGACY = 1,
    /** Both at once, which every number valid under the legacy rule is. */
    NADREVO_RULE_BOTH = 2
};

/** What a decoding tells; 0 wherever the kind tells nothing of the sort. */
enum nadrevo_sex
{
    NADREVO_SEX_EITHER = 0,
    NADREVO_SEX_MALE = 1,
    NADREVO_SEX_FEMALE = 2
};
enum nadrevo_format
{
    NADREVO_FORMAT_NONE = 0,
    NADREVO_FORMAT_CURRENT = 1,
    NADREVO_FORMAT_EARLIER = 2
};
enum nadrevo_category
{
    NADREVO_CATEGORY_NONE = 0,
    /** Current resident numbers, by their category digit. */
    NADREVO_CATEGORY_FOREIGN = 1,
    NADREVO_CATEGORY_UNREGISTERED_NATIONAL = 2,
    NADREVO_CATEGORY_HONG_KONG_MACAO = 3,
    NADREVO_CATEGORY_MAINLAND_CHINA = 4,
    /** Earlier resident numbers, by their second letter. */
    NADREVO_CATEGORY_EARLIER_FOREIGN = 5,
    NADREVO_CATEGORY_EARLIER_NATIONAL_OR_CHINESE = 6
};
/** The rules a business number passes; NONE for other kinds. */
enum nadrevo_rules
{
    NADREVO_RULES_NONE = 0,
    NADREVO_RULES_NEITHER = 1,
    NADREVO_RULES_CURRENT_ONLY = 2,
    NADREVO_RULES_CURRENT_AND_LEGACY = 3
};

/** Failures of a call, as its negative result. */
enum nadrevo_error
{
    /** A null pointer where one is needed, a code out of range, an option name no kind takes. */
    NADREVO_ERROR_ARGUMENT = -1,
    /** The options allow no numbers; the message says why. */
    NADREVO_ERROR_OPTIONS = -2,
    /** A unique generator has given every number its options allow. */
    NADREVO_ERROR_EXHAUSTED = -3,
    /** An index at or past the capacity. */
    NADREVO_ERROR_INDEX = -4,
    /** Out of memory. */
    NADREVO_ERROR_MEMORY = -5,
    /** This build does not mask: it was made without a cryptographic library, as the Windows and
     * WebAssembly builds are. nadrevo_mask_message says so. */
    NADREVO_ERROR_UNAVAILABLE = -6,
    /** A key's text that holds no key. */
    NADREVO_ERROR_KEY = -7
};

/** The version the library was built as, such as "1.21". */
const char *nadrevo_version(void);

/** The languages of messages and phrases. English is the language of every call that takes none. */
enum nadrevo_language
{
    NADREVO_LANGUAGE_EN = 0,
    /** Traditional Chinese, as it is written in Taiwan. */
    NADREVO_LANGUAGE_ZH_TW = 1
};

/** The language of a tag, "en" or "zh-TW", or -1. */
int32_t nadrevo_language_find(const char *name);

/** --- Names and tables. Each returns a constant NUL-terminated string, or NULL for a code or an
 * index out of range. --- */

/** "national", "resident", ..., as nadrevo-cli spells them. */
const char *nadrevo_kind_name(int32_t kind);
/** One line on what the kind is. */
const char *nadrevo_kind_summary(int32_t kind);
/** The kind of that name, or -1. */
int32_t nadrevo_kind_find(const char *name);
/** Whether the kind's numbers are drawn by the generate option of that name: "region", "sex",
 * "category" and "rule" by some kinds, the other generate options by all. 1 or 0. */
int32_t nadrevo_kind_takes(int32_t kind, const char *option);
/** Whether they can be drawn with the option set to the value, such as "invalid" "check-digit"
 * only for the kinds with a check digit: 1 or 0. */
int32_t nadrevo_kind_takes_value(int32_t kind, const char *option, const char *value);

/** The option language, the same for nadrevo-cli (as --name value), this interface (as option
 * texts) and the bindings (as named arguments). */
/** "generate", "validate", "complete", "decode". */
const char *nadrevo_command_name(int32_t index);
/** Every option: "kind", "kinds", "region", "sex", "category", "rule", "invalid", "unique",
 * "count", "seed", "clean". */
const char *nadrevo_option_name(int32_t index);
/** Whether the command takes the option: 1 or 0. */
int32_t nadrevo_command_takes(const char *command, const char *option);
/** Whether it takes the option set to a value the option takes: validate and complete take no
 * "rule" "current-only", which only generate draws by. 1 or 0. */
int32_t nadrevo_command_takes_value(const char *command, const char *option, const char *value);
/** The option's values, as a list offers them ("male", "female", "any" for "sex"); NULL past the
 * last, and at once for an option that takes a number. A "region" also takes a list text such as
 * "台中市(B)" and a list position 0 to 21. */
const char *nadrevo_option_value(const char *option, int32_t index);
/** 1 for a flag ("unique", "clean"), whose values are "true" and "false", else 0. */
int32_t nadrevo_option_flag(const char *option);

/** "blank", "too-long", ..., "check-digit", "kind": nadrevo-cli's reason codes. */
const char *nadrevo_fault_code(int32_t fault);

/** The phrases of a decoding's codes, as nadrevo-cli's JSON gives them; "" for code 0. */
const char *nadrevo_sex_name(int32_t sex);
const char *nadrevo_format_text(int32_t format);
const char *nadrevo_category_text(int32_t category);
const char *nadrevo_rules_text(int32_t rules);

/** What a decoding tells, for the calls below that name its facts by code and by phrase. */
enum nadrevo_fact
{
    /** Its value a NADREVO_SEX_, NADREVO_FORMAT_, NADREVO_CATEGORY_ or NADREVO_RULES_ code. */
    NADREVO_FACT_SEX = 0,
    NADREVO_FACT_FORMAT = 1,
    NADREVO_FACT_CATEGORY = 2,
    NADREVO_FACT_RULES = 3,
    /** Its value a region's index, 0 to 25: the region as it is called today. */
    NADREVO_FACT_REGION = 4,
    /** Its value a kind. */
    NADREVO_FACT_KIND = 5
};

/** A fact as a stable code, the same in every language: a sex ("male", "female") and a category
 * ("foreign", "unregistered-national", "hong-kong-macao", "mainland-china"; for earlier resident
 * numbers "foreign" or "national-or-chinese") as generate's options take them; a format
 * ("current", "earlier"); the rules a business number passes ("none", "current-only" or
 * "both"), as generate's rule draws such numbers; the letter of a region today ("B" for L, whose
 * county was merged into 台中市), as generate's region takes it; a kind's name. "" for code 0 of a
 * sex, a format, a category or rules; NULL for a fact or a value out of range. */
const char *nadrevo_fact_code(int32_t fact, int32_t value);

/** The same fact as a phrase in the language: "female" or "女", "earlier, valid until 2030-12-31"
 * or "舊式，有效至 2030-12-31", a place today with its former name, a kind's one line. "" for code
 * 0 of a sex, a format, a category or rules; NULL for an argument out of range. */
const char *nadrevo_fact_phrase(int32_t fact, int32_t value, int32_t language);

/** The day the numbers of a format were first issued ("2021-01-02" for the current one) and the
 * last day they are valid ("2030-12-31" for the earlier one); "" where there is none, NULL for a
 * format out of range. */
const char *nadrevo_format_issued_since(int32_t format);
const char *nadrevo_format_valid_until(int32_t format);

/** The 26 regions, index 0 for the letter A to 25 for Z. */
#define NADREVO_REGION_COUNT 26
/** Such as "台中市(B)". */
const char *nadrevo_region_name(int32_t index);
/** The region as it is called today, with its former name and the year that name ended where it
 * changed: "新北市 (台北縣 until 2010)" for F (index 5). */
const char *nadrevo_region_today(int32_t index);
/** The two-digit code of the letter in the check sum, or -1. */
int32_t nadrevo_region_code(int32_t index);
/** 1 when numbers are still issued under the letter (not L, R, S or Y), else 0. */
int32_t nadrevo_region_issued(int32_t index);
/** Its position in the window's region list, 0 to 21 for A to V; -1 for W to Z. */
int32_t nadrevo_region_list_position(int32_t index);
/** The name its region had before it was merged or made a city, in the language ("臺北縣" for F in
 * Chinese), and the year that name ended; "" and 0 where the name has not changed, NULL and -1
 * for an index out of range. */
const char *nadrevo_region_former_name(int32_t index, int32_t language);
int32_t nadrevo_region_renamed(int32_t index);

/** The groups of the category digit of current resident numbers, as --category names them. */
#define NADREVO_CATEGORY_GROUP_COUNT 4
/** "foreign", "unregistered-national", "hong-kong-macao", "mainland-china". */
const char *nadrevo_category_group_name(int32_t index);
/** Its digits, such as "0123456". */
const char *nadrevo_category_group_digits(int32_t index);
/** What it means, as nadrevo_category_text words its category. */
const char *nadrevo_category_group_meaning(int32_t index);

/* --- Validating --- */

/** One text judged. Offsets are in bytes, into the text given. */
typedef struct nadrevo_validation
{
    /** The kind the text was judged as, or -1 when its first characters fit no kind. */
    int32_t kind;
    /** NADREVO_VALID, or a NADREVO_FAULT_ code. */
    int32_t fault;
    /** The number: the text without the blanks and tabs around it and a carriage return at its
     * end. */
    uint32_t number_offset;
    uint32_t number_length;
} nadrevo_validation;

/** Judges one text as a number of one of the kinds in the mask: with one kind as that kind, with
 * more recognising its kind from its shape. Writes the result into *result. Returns 0, or
 * NADREVO_ERROR_ARGUMENT for a null pointer, a rule out of range or a text of 2^32 bytes or more
 * (as every call below that judges one text). */
int32_t nadrevo_validate(const char *text, size_t length, uint32_t kinds, int32_t rule,
                         nadrevo_validation *result);

/** Why that text is invalid, judged as nadrevo_validate judges it: a phrase such as "check digit 8
 * should be 9", or "" for a valid number. Returns its length, as the contract above says, or
 * NADREVO_ERROR_ARGUMENT. */
int32_t nadrevo_validation_message(const char *text, size_t length, uint32_t kinds, int32_t rule,
                                   char *buffer, size_t size);

/** Both in one call, the text judged once: the record into *result and the message into buffer.
 * Returns the message's length, as the contract above says, or NADREVO_ERROR_ARGUMENT. */
int32_t nadrevo_validate_explained(const char *text, size_t length, uint32_t kinds, int32_t rule,
                                   nadrevo_validation *result, char *buffer, size_t size);

/** The two calls above with the message in a language (NADREVO_LANGUAGE_), such as "檢查碼應為
 * 9，不是 8"; NADREVO_ERROR_ARGUMENT also for a language out of range. */
int32_t nadrevo_validation_message_in(const char *text, size_t length, uint32_t kinds, int32_t rule,
                                      int32_t language, char *buffer, size_t size);
int32_t nadrevo_validate_explained_in(const char *text, size_t length, uint32_t kinds, int32_t rule,
                                      int32_t language, nadrevo_validation *result, char *buffer,
                                      size_t size);

/** Judges many texts in one call: the lines of texts (separated by '\n'; a last line without one
 * counts, an empty rest after the last '\n' does not), at most max_count of them. For line i,
 * kinds_out[i] and faults_out[i] get the kind and the fault as nadrevo_validation has them; either
 * array may be NULL. Returns how many lines were judged, or NADREVO_ERROR_ARGUMENT, also for a
 * text of 2^31 bytes or more with a max_count of 2^31 or more, whose count might not fit. */
int32_t nadrevo_validate_lines(const char *texts, size_t length, uint32_t kinds, int32_t rule,
                               int8_t *kinds_out, int8_t *faults_out, size_t max_count);

/** The same for count texts packed one after another into texts, text i being lengths[i] bytes
 * long; they may hold '\n' and NUL. Returns count, or NADREVO_ERROR_ARGUMENT, also for a count
 * of 2^31 or more, or when it reaches a text of 2^32 bytes or more. */
int32_t nadrevo_validate_packed(const char *texts, const size_t *lengths, size_t count,
                                uint32_t kinds, int32_t rule, int8_t *kinds_out,
                                int8_t *faults_out);

/** The same, writing for text i the whole record nadrevo_validate writes into results[i], its
 * number_offset counted from the start of text i. Returns count, or NADREVO_ERROR_ARGUMENT. */
int32_t nadrevo_validate_many(const char *texts, const size_t *lengths, size_t count,
                              uint32_t kinds, int32_t rule, nadrevo_validation *results);
/** The same, with each text's message as nadrevo_validation_message gives it: message_lengths[i]
 * gets its length (0 for a valid number), and the messages go into messages one after another,
 * with no separator and no NUL, as far as they fit in its size bytes. Returns the length of all
 * the messages together: when that is more than size, those past it were left out, and the call
 * can be repeated with a buffer that long. Or NADREVO_ERROR_ARGUMENT. */
int64_t nadrevo_validate_many_explained(const char *texts, const size_t *lengths, size_t count,
                                        uint32_t kinds, int32_t rule, nadrevo_validation *results,
                                        char *messages, size_t size, size_t *message_lengths);
/** The same with the messages in a language (NADREVO_LANGUAGE_). */
int64_t nadrevo_validate_many_explained_in(const char *texts, const size_t *lengths, size_t count,
                                           uint32_t kinds, int32_t rule, int32_t language,
                                           nadrevo_validation *results, char *messages, size_t size,
                                           size_t *message_lengths);

/* --- Decoding --- */

/** What a number tells. The library writes the fields that fit in the size the caller gives, so
 * that a caller built against an earlier version, which knows fewer fields, is served too; new
 * fields are added at the end. */
typedef struct nadrevo_decoding
{
    nadrevo_validation check;
    /** 1 when the fields below hold: every character of a number of the kind is in place, its
     * check digit right or not. Else 0, and they are 0 or -1. */
    int32_t told;
    /** NADREVO_FORMAT_, for resident numbers. */
    int32_t format;
    /** The region letter, 'A' to 'Z' (0 for kinds without one); its index in the regions is
     * letter - 'A'. */
    int32_t letter;
    /** NADREVO_SEX_. */
    int32_t sex;
    /** NADREVO_CATEGORY_. */
    int32_t category;
    /** NADREVO_RULES_, for business numbers. */
    int32_t rules;
    /** The serial digits, in bytes into the text given; length 0 for kinds without. */
    uint32_t serial_offset;
    uint32_t serial_length;
    /** 0 to 9, or -1 for kinds without a check digit. */
    int32_t check_digit;
} nadrevo_decoding;

/** Validates the text as any kind under the current rule, and tells what it can of it into
 * *result, of result_size bytes (sizeof(nadrevo_decoding) as the caller knows it). Returns 0, or
 * NADREVO_ERROR_ARGUMENT, also for a text of 2^32 bytes or more. */
int32_t nadrevo_decode(const char *text, size_t length, nadrevo_decoding *result,
                       size_t result_size);

/* --- A check digit worked out --- */

/** One digit's part in a check sum; a letter stands for the two digits of its code, two terms of
 * the same place. */
typedef struct nadrevo_check_term
{
    /** Where its character stands in the number (the text without its blanks), from 0. */
    int32_t place;
    int32_t digit;
    int32_t weight;
    /** What the sum adds: digit times weight, and for a business number that product's digits
     * added up. */
    int32_t counted;
} nadrevo_check_term;

#define NADREVO_CHECK_TERMS 11

typedef struct nadrevo_check_sum
{
    int32_t term_count;
    nadrevo_check_term terms[NADREVO_CHECK_TERMS];
    int32_t sum;
    /** 10, or 5 for a business number under the current rule. */
    int32_t divisor;
    /** For a business number whose seventh digit is 7, whose product 28 counts 2 + 8 = 10: the sum
     * with that 10 counted as 1 + 0, which passes as well. Else -1. */
    int32_t other_sum;
    /** 1 when the check digit is right, as nadrevo_validate judges it, else 0. */
    int32_t passes;
} nadrevo_check_sum;

/** Validates the text as any kind under the rule, and works out its check sum into *result for a
 * number of a kind with a check digit whose every character is in place, its check digit right
 * or not: then returns 1, else 0 with *result untouched. Or NADREVO_ERROR_ARGUMENT, also for a
 * text of 2^32 bytes or more. */
int32_t nadrevo_check_sum_of(const char *text, size_t length, int32_t rule,
                             nadrevo_check_sum *result);

/* --- Generating --- */

/** What to draw: a kind and its options, set by name from texts as nadrevo-cli's options take
 * them. A new set is national numbers with every option open. */
typedef struct nadrevo_options nadrevo_options;

/** NULL when out of memory. */
nadrevo_options *nadrevo_options_new(void);
void nadrevo_options_free(nadrevo_options *options);

/** Sets one option by name to a text, as nadrevo_option_name and nadrevo_option_value name them:
 * for generate "kind", "region", "sex", "category", "rule", "invalid" (numbers of the kind made to
 * fail for that reason, which no kind's rule accepts), "unique", "count" (the numbers the caller
 * means to draw, which a unique run must hold) and "seed"; for validate and complete "kinds" (set
 * once for each kind), "rule" and "clean". Setting an option again replaces its text, but for
 * "kinds"; for people (nadrevo_records_new) also "born", "age", "as-of" and "address"; and
 * "lang", the language of the refusals of the calls that read them, "en" (the default) or
 * "zh-TW". The
 * options are read as a whole by the call that uses them, in any order; it refuses
 * an option the command or the kind does not take, or a value the option does not take, with a
 * message. Returns 0, or NADREVO_ERROR_ARGUMENT for a name that is no option (which that call
 * then also refuses) or a language that is neither. */
int32_t nadrevo_options_set(nadrevo_options *options, const char *name, const char *value);
/** The same with a value of length bytes, which may hold any byte, as a language's strings may: a
 * NUL in it is refused with NADREVO_ERROR_OPTIONS and "<name> contains a NUL byte" when a
 * generator or records are made of the options. */
int32_t nadrevo_options_set_text(nadrevo_options *options, const char *name, const char *value,
                                 size_t length);

/** What validate's and complete's options ask for. The library writes the fields that fit in the
 * size the caller gives; new fields are added at the end. */
typedef struct nadrevo_request
{
    /** generate's kind. */
    int32_t kind;
    /** The kinds given, as a mask; 0 for every kind. */
    uint32_t kinds;
    /** A NADREVO_RULE_: by default current for validate, both for complete. */
    int32_t rule;
    /** 1 to clean texts first. */
    int32_t clean;
} nadrevo_request;

/** Reads the options for the command into *result, of result_size bytes. Returns 0, or
 * NADREVO_ERROR_OPTIONS with why written into message (size bytes; may be NULL with size 0), such
 * as "no option \"colour\"; validate takes kinds, rule and clean", or NADREVO_ERROR_ARGUMENT for
 * a null pointer or a command that does not exist. */
int32_t nadrevo_options_read(const nadrevo_options *options, const char *command,
                             nadrevo_request *result, size_t result_size, char *message,
                             size_t size);

/** A run of numbers. */
typedef struct nadrevo_generator nadrevo_generator;

/** Makes a generator of the options' numbers, read as generate's, from seed; with unique nonzero,
 * none twice (the options "seed" and "unique", when set, take the place of these arguments). The
 * same seed and options give the same numbers as nadrevo-cli's generate on every platform. On
 * success sets *generator and returns 0. When the options allow no numbers it returns
 * NADREVO_ERROR_OPTIONS and writes why into message (size bytes; may be NULL with size 0), such
 * as "sex does not apply to business numbers". Also NADREVO_ERROR_ARGUMENT, NADREVO_ERROR_MEMORY.
 */
int32_t nadrevo_generator_new(const nadrevo_options *options, uint32_t seed, int32_t unique,
                              nadrevo_generator **generator, char *message, size_t size);
void nadrevo_generator_free(nadrevo_generator *generator);

/** Writes up to count (and at most 2^31 - 1) next numbers into buffer, each followed by '\n',
 * stopping when fewer than NADREVO_NUMBER_BUFFER bytes are left (NADREVO_INVALID_NUMBER_BUFFER with
 * "invalid"), so that no number drawn is lost: a buffer of count times that many bytes takes count
 * numbers. Returns how many it wrote, and sets *used (when not NULL) to the bytes it wrote. A
 * unique generator that has given every number its options allow returns what it wrote before, and
 * NADREVO_ERROR_EXHAUSTED when called again. */
int32_t nadrevo_generator_next(nadrevo_generator *generator, size_t count, char *buffer,
                               size_t size, size_t *used);

/** How many distinct numbers the options allow: the indexes nadrevo_generator_at takes. With
 * "invalid", the indexes are those of the valid numbers each is made from, and two may now and then
 * give the same number. */
int32_t nadrevo_generator_capacity(const nadrevo_generator *generator, uint64_t *capacity);

/** Writes the number at index (below the capacity) of the options' numbers, NUL-terminated: the
 * same index gives the same number whatever the seed, and small indexes give the first numbers
 * in the kind's own order (A100000001... for national numbers). With "invalid", the valid number
 * at index made to fail, its change chosen by the index alone. Does not disturb the run of
 * nadrevo_generator_next. Returns its length, or NADREVO_ERROR_INDEX, NADREVO_ERROR_ARGUMENT. */
int32_t nadrevo_generator_at(nadrevo_generator *generator, uint64_t index, char *buffer,
                             size_t size);

/* --- People and companies whose every field agrees, and the check of any such record. --- */

/** What a run of records holds. */
enum nadrevo_record_kind
{
    /** A national (the default) or resident number, a name of its sex and its latin form, a birth
     * date its letter allows, an address in its region with the postal code, a mobile, a landline
     * of the area and an e-mail at a domain reserved for examples. */
    NADREVO_RECORDS_PEOPLE = 0,
    /** A business number, a company's name, its representative, an address with the postal code,
     * a landline of the area and the day it was founded. */
    NADREVO_RECORDS_COMPANIES = 1
};

/** A run of people or companies. */
typedef struct nadrevo_records nadrevo_records;

/** Makes a run of records of that kind from seed; with unique nonzero, no number twice. People
 * take the options' "kind" (national or resident), "region", "sex" and "category", and
 * "born" ("FROM..TO", days written YYYY-MM-DD), "age" ("MIN-MAX" years, with "as-of", a day) and
 * "address" ("registered", the default, or "anywhere"); companies take "rule" ("both",
 * "current" or "current-only"). The same seed and options give the same records as nadrevo-cli's
 * person and company. Returns as nadrevo_generator_new does, the message saying why the options
 * allow no records. */
int32_t nadrevo_records_new(const nadrevo_options *options, int32_t what, uint32_t seed,
                            int32_t unique, nadrevo_records **records, char *message, size_t size);
void nadrevo_records_free(nadrevo_records *records);

/** Writes the next record as one JSON object on a line of its own, '\n' included, its keys in the
 * order of nadrevo-cli's JSON lines, NUL-terminated. Returns its length, as the contract above
 * says; when the record was cut, the next call writes the same record again. A unique run that
 * has given every number returns NADREVO_ERROR_EXHAUSTED. */
int32_t nadrevo_records_next(nadrevo_records *records, char *buffer, size_t size);

/** Checks one record of count fields, keys[i] naming values[i] (NUL-terminated, as the keys of
 * nadrevo-cli's records): writes each field that disagrees with another as a line "field TAB
 * reason TAB message", in the order nadrevo-cli's check reports them, and returns the text's
 * length, as the contract above says (0 when every field agrees), or NADREVO_ERROR_ARGUMENT. */
int32_t nadrevo_check_record(const char *const *keys, const char *const *values, size_t count,
                             char *buffer, size_t size);
/** The same with the messages in a language (NADREVO_LANGUAGE_); the fields and reasons are the
 * same in every language. NADREVO_ERROR_ARGUMENT also for a language out of range. */
int32_t nadrevo_check_record_in(const char *const *keys, const char *const *values, size_t count,
                                int32_t language, char *buffer, size_t size);

/** A workbook (.xlsx) of one sheet of rows by columns cells, cells[r * columns + c] the text of row
 * r and column c (NUL-terminated), every cell text and formatted as text, as nadrevo-cli generate
 * --format xlsx writes its rows: a number such as 07595483 keeps its leading 0 in a spreadsheet.
 * Writes the file's bytes, which hold NUL bytes of their own, and returns their length, as the
 * contract above says; or NADREVO_ERROR_ARGUMENT, NADREVO_ERROR_MEMORY. */
int32_t nadrevo_workbook(const char *const *cells, size_t rows, size_t columns, char *buffer,
                         size_t size);

/* --- Texts as people paste them, numbers completed, numbers that fail on purpose. --- */

/** Pasted text made a number, as nadrevo-cli's validate --clean does: lower-case letters made
 * capital, full-width forms made ASCII, inner spaces, hyphens and dots dropped (not a mobile
 * barcode's own). Writes it into the buffer and returns its length, as the contract above says,
 * or NADREVO_ERROR_ARGUMENT, also for a text of 2^31 bytes or more. */
int32_t nadrevo_clean(const char *text, size_t length, char *buffer, size_t size);

/** The check digits that complete the text, a number of one of the kinds (a mask, 0 for every
 * kind with a check digit) without its last character, under the rule: one bit each, bit 0 for
 * 0; 0 when it completes to no number. Returns NADREVO_ERROR_ARGUMENT for a bad argument, also
 * for kinds of which none has a check digit (nadrevo_completion_message then says so). */
int32_t nadrevo_complete(const char *text, size_t length, uint32_t kinds, int32_t rule);

/** Why that text completes to no number, such as "5 characters long, not 9", or "" when it
 * completes. Writes it into the buffer and returns its length, as the contract above says, or
 * NADREVO_ERROR_ARGUMENT. */
int32_t nadrevo_completion_message(const char *text, size_t length, uint32_t kinds, int32_t rule,
                                   char *buffer, size_t size);
/** The same in a language (NADREVO_LANGUAGE_). */
int32_t nadrevo_completion_message_in(const char *text, size_t length, uint32_t kinds, int32_t rule,
                                      int32_t language, char *buffer, size_t size);

/** Why a number made to fail is to fail. */
enum nadrevo_invalid_reason
{
    NADREVO_INVALID_CHECK_DIGIT = 0,
    NADREVO_INVALID_LENGTH = 1,
    NADREVO_INVALID_CHARACTER = 2,
    /** One of the others, chosen by the seed. */
    NADREVO_INVALID_ANY = 3
};

/** The valid number of the kind given, changed so that validation rejects it for the reason and
 * no kind's rule accepts it; the seed chooses the change. Writes it into the buffer (which
 * NADREVO_INVALID_NUMBER_BUFFER bytes always hold) and returns its length, or
 * NADREVO_ERROR_ARGUMENT, also for a check digit of a kind without one and for a text that is
 * not, as it stands, a valid number of the kind (under the current business rule). */
int32_t nadrevo_make_invalid(const char *valid, size_t length, int32_t kind, int32_t reason,
                             uint32_t seed, char *buffer, size_t size);

/** --- Masking: each valid number replaced by a stand-in of the same kind, the same under a key
 * every time, never the same for two numbers, and turned back only with the key (see
 * <nadrevo/mask.h>). --- */

/** What a stand-in keeps: its kind and facts (letter and sex, resident category, donation code
 * length), or its kind alone. Business numbers keep the rules they pass either way. */
enum nadrevo_keep
{
    NADREVO_KEEP_FACTS = 0,
    NADREVO_KEEP_KIND = 1
};

/** A key's text, 64 hexadecimal digits and a line end, with its NUL. */
#define NADREVO_MASK_KEY_BUFFER 66

/** Writes a new key's text, from the operating system's random source, as the contract above
 * says, and returns its length; or NADREVO_ERROR_UNAVAILABLE, NADREVO_ERROR_ARGUMENT. */
int32_t nadrevo_mask_new_key(char *buffer, size_t size);

/** Stand-ins under one key. */
typedef struct nadrevo_masker nadrevo_masker;

/** Makes a masker from a key's text (a key file's content: 64 hexadecimal digits, blanks and line
 * ends around them) and a NADREVO_KEEP_ code. On success sets *masker and returns 0; else
 * NADREVO_ERROR_KEY, NADREVO_ERROR_UNAVAILABLE, NADREVO_ERROR_ARGUMENT, NADREVO_ERROR_MEMORY.
 * Every key is as good as another: a wrong one gives other stand-ins, and nothing tells it. */
int32_t nadrevo_masker_new(const char *key, size_t length, int32_t keep, nadrevo_masker **masker);
void nadrevo_masker_free(nadrevo_masker *masker);

/** The stand-in of a text that is a valid number of one of the kinds (a mask, 0 for every kind;
 * business numbers under the current rule), recognised from its shape; with reverse nonzero, the
 * number a stand-in was made from. The text is the number alone, without blanks. Writes it as the
 * contract above says and returns its length: 0, with "" written, for a text that is no such
 * number. Or NADREVO_ERROR_ARGUMENT. */
int32_t nadrevo_mask(nadrevo_masker *masker, const char *text, size_t length, uint32_t kinds,
                     int32_t reverse, char *buffer, size_t size);

/** The same for count texts packed one after another into texts, text i being lengths[i] bytes
 * long: the result for text i is written NUL-terminated at buffer + i * NADREVO_NUMBER_BUFFER.
 * Returns count, or NADREVO_ERROR_ARGUMENT. */
int32_t nadrevo_mask_many(nadrevo_masker *masker, const char *texts, const size_t *lengths,
                          size_t count, uint32_t kinds, int32_t reverse, char *buffer);

/** What NADREVO_ERROR_UNAVAILABLE and NADREVO_ERROR_KEY mean, as a constant string; NULL for other
 * codes. */
const char *nadrevo_mask_message(int32_t error);

#ifdef __cplusplus
}
#endif

#endif
