/* The C interface, from C: every call a foreign caller makes, on the texts and options that show
 * its contract. Exits 1 after reporting each broken promise. */
#include <nadrevo/nadrevo_c.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Shared by the whole run: expect adds to it, and main turns it into the exit status once the last
   group has run. A broken promise therefore doesn't stop the checks after it. */
static int failures = 0;

/* Records a broken promise on stderr and carries on, so one run can report several. Since it
   returns either way, a caller that needs the checked value afterwards must guard its own use of
   it, as masking does for its masker. */
static void expect(int holds, const char *what)
{
    if (!holds) {
        fprintf(stderr, "broken: %s\n", what);
        ++failures;
    }
}

/* The NULL test comes first because several table calls answer NULL for an unknown index, and
   strcmp on NULL is undefined. A NULL text therefore counts as different, even from the empty
   string. */
static int same(const char *text, const char *expected)
{
    return text != NULL && strcmp(text, expected) == 0;
}

/* Checks the lookup tables in two ways: a loop over the kinds for properties that hold for each,
   then fixed entries written out literally. Index and code arguments are also tried just outside
   their range, where the answer is NULL for a text and -1 for a number. */
static void names_and_tables(void)
{
    int32_t kind;
    expect(strlen(nadrevo_version()) > 0, "a version");
    for (kind = 0; kind < NADREVO_KIND_COUNT; ++kind) {
        /* Name and index must be inverses, which also means that no two kinds can share a name:
           the lookup would then give the same index for both and fail for one of them. */
        expect(nadrevo_kind_find(nadrevo_kind_name(kind)) == kind, "each kind found by its name");
        expect(strlen(nadrevo_kind_summary(kind)) > 0, "each kind summed up");
    }
    /* The loop above would still pass if a name were changed consistently in both directions.
       Spelling one out pins the text that callers pass in. */
    expect(same(nadrevo_kind_name(NADREVO_KIND_RESIDENT_OLD), "resident-old"), "a kind's name");
    expect(nadrevo_kind_name(NADREVO_KIND_COUNT) == NULL && nadrevo_kind_name(-1) == NULL,
           "no name past the kinds");
    expect(nadrevo_kind_find("passport") == -1 && nadrevo_kind_find(NULL) == -1, "no such kind");
    expect(nadrevo_kind_takes(NADREVO_KIND_RESIDENT, "category") == 1, "resident takes category");
    expect(nadrevo_kind_takes(NADREVO_KIND_BUSINESS, "sex") == 0, "business takes no sex");
    expect(nadrevo_kind_takes(NADREVO_KIND_BUSINESS, "rule") == 1, "business takes the rule");
    /* A valid result has no fault code, so the answer is NULL rather than an empty string. Callers
       must test for it before printing. */
    expect(same(nadrevo_fault_code(NADREVO_FAULT_CHECK_DIGIT), "check-digit") &&
               same(nadrevo_fault_code(NADREVO_FAULT_KIND_NOT_ACCEPTED), "kind") &&
               nadrevo_fault_code(NADREVO_VALID) == NULL,
           "fault codes");
    /* Regions are indexed by letter from A = 0, so 1 is B. The code 11 is the two-digit value the
       letter contributes to the check sum, not its index. */
    expect(same(nadrevo_region_name(1), "台中市(B)") && nadrevo_region_code(1) == 11 &&
               nadrevo_region_list_position(1) == 1 && nadrevo_region_issued(1) == 1,
           "region B");
    /* The codes don't follow the alphabet: I, index 8, has 34. Y, index 24, is a letter that is
       not issued, so it has no place in the region list and gives -1 there. */
    expect(nadrevo_region_code(8) == 34 && nadrevo_region_issued(24) == 0 &&
               nadrevo_region_list_position(24) == -1,
           "regions I and Y");
    {
        char made[NADREVO_NUMBER_BUFFER];
        /* The twelve characters include a hyphen and a space, which are dropped, and the small
           letter becomes a capital. The ten that remain are the returned length, and the
           terminated text is in the buffer. */
        expect(nadrevo_clean("a12-345 6789", 12, made, sizeof made) == 10 &&
                   same(made, "A123456789"),
               "clean");
        /* The result is a set of bits, one for each check digit that completes the text. A12345678
           sums to 1 + 120 = 121 before its check digit, so 9 brings it to 130 and bit 9 alone is
           set. A text that is still too short gives 0, the empty set. */
        expect(nadrevo_complete("A12345678", 9, 0, NADREVO_RULE_BOTH) == 1 << 9 &&
                   nadrevo_complete("A1234", 5, 0, NADREVO_RULE_BOTH) == 0,
               "complete");
        /* Starts from a valid number and asks for one that differs in its check digit. The outcome
           is judged by validating it, not by comparing it with a fixed text, so it may be any
           wrong digit. */
        const int32_t length =
            nadrevo_make_invalid("A123456789", 10, NADREVO_KIND_NATIONAL,
                                 NADREVO_INVALID_CHECK_DIGIT, 1, made, sizeof made);
        nadrevo_validation check;
        expect(length == 10 && nadrevo_validate(made, 10, 0, NADREVO_RULE_CURRENT, &check) == 0 &&
                   check.fault == NADREVO_FAULT_CHECK_DIGIT,
               "a number made to fail");
        /* Donation codes have no check digit, so the request is refused as a bad argument instead
           of returning the code unchanged. */
        expect(nadrevo_make_invalid("001", 3, NADREVO_KIND_DONATION_CODE,
                                    NADREVO_INVALID_CHECK_DIGIT, 1, made,
                                    sizeof made) == NADREVO_ERROR_ARGUMENT,
               "no check digit to break");
    }
    expect(same(nadrevo_region_today(5), "新北市 (台北縣 until 2010)") &&
               same(nadrevo_region_today(0), "台北市") && nadrevo_region_today(26) == NULL,
           "regions today");
    /* The count itself is the first index past the end. Names answer NULL there, while codes,
       being numbers, answer -1 for an index out of range. */
    expect(nadrevo_region_name(NADREVO_REGION_COUNT) == NULL && nadrevo_region_code(-1) == -1,
           "no place past Z");
    expect(same(nadrevo_category_group_name(0), "foreign") &&
               same(nadrevo_category_group_digits(0), "0123456") &&
               same(nadrevo_category_group_meaning(3), "resident of mainland China") &&
               nadrevo_category_group_name(NADREVO_CATEGORY_GROUP_COUNT) == NULL,
           "category groups");
    /* An empty phrase and NULL mean different things: NADREVO_SEX_EITHER is a known code with
       nothing to say, while 9 is no code of the rules at all. */
    expect(
        same(nadrevo_sex_name(NADREVO_SEX_EITHER), "") &&
            same(nadrevo_sex_name(NADREVO_SEX_FEMALE), "female") &&
            same(nadrevo_format_text(NADREVO_FORMAT_EARLIER), "earlier, valid until 2030-12-31") &&
            same(nadrevo_category_text(NADREVO_CATEGORY_HONG_KONG_MACAO),
                 "resident of Hong Kong or Macao") &&
            same(nadrevo_rules_text(NADREVO_RULES_NEITHER), "none") &&
            nadrevo_rules_text(9) == NULL,
        "the phrases of the codes");
}

/* Runs a table of texts through nadrevo_validate, then checks the argument errors and the message
   calls. The table's text doubles as the label of a failure, so a broken row is reported by its
   input. */
static void validating_one(void)
{
    static const struct
    {
        const char *text;
        /* A set of bits, 1u shifted by the kind, naming the kinds to accept. 0 sets no limit. */
        uint32_t kinds;
        int32_t rule;
        /* The kind is -1 when the text can't be taken for any kind, as with a blank or a control
           character. */
        int32_t kind, fault;
        /* Where the number lies inside the text, without the blanks around it: for " A123456789\r"
           it starts at 1 and is 10 long, although the text has 12 characters. */
        uint32_t offset, length;
    } cases[] = {
        {" A123456789\r", 0, NADREVO_RULE_CURRENT, NADREVO_KIND_NATIONAL, NADREVO_VALID, 1, 10},
        {"A123456788", 0, NADREVO_RULE_CURRENT, NADREVO_KIND_NATIONAL, NADREVO_FAULT_CHECK_DIGIT, 0,
         10},
        /* Valid only under the rule since 2023. */
        {"04595252", 0, NADREVO_RULE_CURRENT, NADREVO_KIND_BUSINESS, NADREVO_VALID, 0, 8},
        {"04595252", 0, NADREVO_RULE_LEGACY, NADREVO_KIND_BUSINESS, NADREVO_FAULT_CHECK_DIGIT, 0,
         8},
        {"04595252", 0, NADREVO_RULE_BOTH, NADREVO_KIND_BUSINESS, NADREVO_FAULT_CHECK_DIGIT, 0, 8},
        {"10458574", 0, NADREVO_RULE_LEGACY, NADREVO_KIND_BUSINESS, NADREVO_VALID, 0, 8},
        {"A800000014", 1u << NADREVO_KIND_BUSINESS, NADREVO_RULE_CURRENT, NADREVO_KIND_BUSINESS,
         NADREVO_FAULT_LENGTH, 0, 10},
        {"A800000014", (1u << NADREVO_KIND_BUSINESS) | (1u << NADREVO_KIND_NATIONAL),
         NADREVO_RULE_CURRENT, NADREVO_KIND_RESIDENT, NADREVO_FAULT_KIND_NOT_ACCEPTED, 0, 10},
        {"   ", 0, NADREVO_RULE_CURRENT, -1, NADREVO_FAULT_BLANK, 0, 0},
        {"\x1b[2J", 0, NADREVO_RULE_CURRENT, -1, NADREVO_FAULT_CONTROL_CHARACTER, 0, 4},
    };
    size_t i;
    /* One record serves the whole table and the calls after it, so each expectation reads it
       before the next call overwrites it. */
    nadrevo_validation result;
    char message[64];
    for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        /* The return value tells only whether the call itself was proper. A text that fails
           validation still returns 0, and its fault is in the record. */
        expect(nadrevo_validate(cases[i].text, strlen(cases[i].text), cases[i].kinds, cases[i].rule,
                                &result) == 0,
               cases[i].text);
        /* The kind is checked for invalid numbers too. A800000014 has the form of a resident
           number: with business alone accepted it is judged as a business number of the wrong
           length, but with two kinds accepted it is recognised as resident and refused for its
           kind. */
        expect(result.kind == cases[i].kind && result.fault == cases[i].fault, cases[i].text);
        /* A blank text has no number, so there is no place to compare when the length is 0. */
        if (result.number_length > 0)
            expect(result.number_offset == cases[i].offset &&
                       result.number_length == cases[i].length,
                   cases[i].text);
    }
    /* 3 lies past the known rules. The call must refuse it rather than fall back to some rule,
       since the rule can decide whether a business number is valid. */
    expect(nadrevo_validate("A1", 2, 0, 3, &result) == NADREVO_ERROR_ARGUMENT,
           "a rule out of range");
    expect(nadrevo_validate("A1", 2, 0, 0, NULL) == NADREVO_ERROR_ARGUMENT, "no result");
    /* The literal is split after \0 because "\023" would be read as one octal character. The text
       is then five bytes, A 1 NUL 2 3, and its length must be given by hand, since strlen would
       stop at 2. */
    expect(nadrevo_validate("A1\0"
                            "23",
                            5, 0, 0, &result) == 0 &&
               result.fault == NADREVO_FAULT_NUL_BYTE,
           "a NUL inside the text");

    /* The sum without the check digit is 121, so 9 is needed to reach 130 and the 8 falls one
       short. The returned length, 25, doesn't count the terminating NUL. */
    expect(nadrevo_validation_message("A123456788", 10, 0, 0, message, sizeof message) == 25 &&
               same(message, "check digit 8 should be 9"),
           "the message");
    /* Six bytes hold "check" and its NUL. The return value is still the length of the whole
       message, so a caller can see the cut by comparing it with the buffer size and retry with 26
       bytes. */
    expect(nadrevo_validation_message("A123456788", 10, 0, 0, message, 6) == 25 &&
               same(message, "check"),
           "a message cut to its buffer, its whole length told");
    /* A NULL buffer of size 0 is the way to ask how much room the message needs before allocating
       it. */
    expect(nadrevo_validation_message("A123456788", 10, 0, 0, NULL, 0) == 25, "only the length");
    /* The buffer still holds "check" from the cut message above, so this also shows that a valid
       number empties it instead of leaving the old text behind. */
    expect(nadrevo_validation_message("A123456789", 10, 0, 0, message, sizeof message) == 0 &&
               same(message, ""),
           "no message for a valid number");
    nadrevo_validation explained;
    /* Fills the record and the message together. The leading blank shifts the offset to 1 but does
       not change the message, which speaks of the number alone. */
    expect(nadrevo_validate_explained(" A123456788", 11, 0, 0, &explained, message,
                                      sizeof message) == 25 &&
               explained.fault == NADREVO_FAULT_CHECK_DIGIT && explained.number_offset == 1 &&
               same(message, "check digit 8 should be 9"),
           "the record and the message in one call");
    expect(nadrevo_validate_explained("A123456789", 10, 0, 0, &explained, message, 6) == 0 &&
               explained.fault == NADREVO_VALID && same(message, ""),
           "the record and no message for a valid number");
    /* The record is required here, while the message calls above do without one. */
    expect(nadrevo_validate_explained("A1", 2, 0, 0, NULL, message, 6) == NADREVO_ERROR_ARGUMENT,
           "no record");
    /* 04595252 sums to 35. The legacy rule wants a multiple of 10, so the check digit must rise by
       5, from 2 to 7. The current rule accepts multiples of 5 and finds no fault. */
    expect(nadrevo_validation_message("04595252", 8, 0, NADREVO_RULE_LEGACY, message,
                                      sizeof message) > 0 &&
               same(message, "check digit 2 should be 7"),
           "the message under the legacy rule");
}

/* Covers the batch calls, which take their texts in two ways: one buffer split at line ends, or
   texts packed end to end with an array of their lengths. The expected arrays run parallel to the
   texts. */
static void validating_many(void)
{
    /* The lines end in both ways, \n and \r\n, and one is empty. The empty one still takes a place
       in the results, as a blank text with kind -1, so that result i belongs to line i. */
    static const char lines[] = "A123456789\nA123456788\r\n\n04595252\n";
    static const int8_t kinds[] = {NADREVO_KIND_NATIONAL, NADREVO_KIND_NATIONAL, -1,
                                   NADREVO_KIND_BUSINESS};
    static const int8_t faults[] = {NADREVO_VALID, NADREVO_FAULT_CHECK_DIGIT, NADREVO_FAULT_BLANK,
                                    NADREVO_VALID};
    /* Packed texts are bounded by their lengths alone, so a line end or a NUL can stand inside
       one. There each is a fault of its text and not a separator: "A12\n3" is one text of five
       bytes. */
    static const char packed[] = "A123456789"
                                 "A12\n3"
                                 "\0"
                                 "/U.5+A33";
    static const size_t lengths[] = {10, 5, 1, 8};
    static const int8_t packed_faults[] = {NADREVO_VALID, NADREVO_FAULT_CONTROL_CHARACTER,
                                           NADREVO_FAULT_NUL_BYTE, NADREVO_VALID};
    int8_t kinds_out[8], faults_out[8];
    /* 99 marks the entries not yet written. Entry 4 is checked for it below, which would show a
       write past the four lines. */
    memset(faults_out, 99, sizeof faults_out);
    /* The literal's own NUL is left out of the length, or it would count as a fifth line. Rule 0
       judges as the current rule does: 04595252 passes here, which neither the legacy rule nor
       both together allow. */
    expect(nadrevo_validate_lines(lines, sizeof lines - 1, 0, 0, kinds_out, faults_out, 8) == 4,
           "four lines, the empty rest after the last line end not one");
    expect(memcmp(kinds_out, kinds, 4) == 0 && memcmp(faults_out, faults, 4) == 0,
           "each line judged as one text");
    expect(faults_out[4] == 99, "nothing written past the lines");
    /* The last argument limits how many results are written, here 2 of the 4 lines, and the return
       value is the number judged. Either output array may be NULL if it isn't wanted. */
    expect(nadrevo_validate_lines(lines, sizeof lines - 1, 0, 0, NULL, faults_out, 2) == 2,
           "no more lines than asked for, and kinds not wanted");
    /* The end of the buffer closes a line as well as a line end does. The first fault entry still
       held the valid result of an earlier call, so the new value shows that it was written. */
    expect(nadrevo_validate_lines("04595252", 8, 0, NADREVO_RULE_LEGACY, NULL, faults_out, 8) ==
                   1 &&
               faults_out[0] == NADREVO_FAULT_CHECK_DIGIT,
           "a last line without a line end, under the legacy rule");
    expect(nadrevo_validate_lines("", 0, 0, 0, kinds_out, faults_out, 8) == 0, "no lines");
    expect(nadrevo_validate_packed(packed, lengths, 4, 0, 0, kinds_out, faults_out) == 4 &&
               memcmp(faults_out, packed_faults, 4) == 0,
           "packed texts, line ends and NULs inside them");

    static const char blanks[] = " A123456789\t"
                                 "12345670";
    static const size_t blank_lengths[] = {12, 8};
    nadrevo_validation records[2];
    /* The second text begins at byte 12 of the buffer, yet its offset is 0: offsets count from
       each text's own start. 12345670 sums to 34, or 25 with its seventh digit counted the other
       way, so it fails the legacy rule but would pass the current one. */
    expect(nadrevo_validate_many(blanks, blank_lengths, 2, 0, NADREVO_RULE_LEGACY, records) == 2 &&
               records[0].kind == NADREVO_KIND_NATIONAL && records[0].fault == NADREVO_VALID &&
               records[0].number_offset == 1 && records[0].number_length == 10 &&
               records[1].kind == NADREVO_KIND_BUSINESS &&
               records[1].fault == NADREVO_FAULT_CHECK_DIGIT && records[1].number_offset == 0 &&
               records[1].number_length == 8,
           "whole records, each number's place counted from the start of its own text");
    /* NULL arrays are refused only when there are texts to judge. A count of 0 needs none of them
       and succeeds with 0. */
    expect(nadrevo_validate_many(blanks, blank_lengths, 2, 0, 0, NULL) == NADREVO_ERROR_ARGUMENT &&
               nadrevo_validate_many(NULL, NULL, 0, 0, 0, NULL) == 0,
           "no records for texts, and none needed for none");

    static const char explained[] = "A123456788"
                                    "A123456789"
                                    "A12";
    static const size_t explained_lengths[] = {10, 10, 3};
    nadrevo_validation explained_records[3];
    size_t message_lengths[3];
    char messages[64];
    /* The messages are written without separators, so the lengths are what tells them apart. A
       valid text adds nothing and has length 0; the 25 bytes of the first message are therefore
       followed at once by the third's "3 characters long, not 10". */
    expect(nadrevo_validate_many_explained(explained, explained_lengths, 3, 0, 0, explained_records,
                                           messages, sizeof messages, message_lengths) == 25 + 25 &&
               explained_records[0].fault == NADREVO_FAULT_CHECK_DIGIT &&
               explained_records[1].fault == NADREVO_VALID && message_lengths[0] == 25 &&
               message_lengths[1] == 0 && message_lengths[2] == 25 &&
               memcmp(messages, "check digit 8 should be 93 characters long, not 10", 50) == 0,
           "records and the invalid texts' messages, one after another");
    /* Only the first message of 25 bytes fits whole in 30. The total and the separate lengths
       still describe the full messages, so a caller can allocate 50 bytes and ask again. */
    expect(nadrevo_validate_many_explained(explained, explained_lengths, 3, 0, 0, explained_records,
                                           messages, 30, message_lengths) == 50 &&
               message_lengths[2] == 25,
           "the whole length when the messages do not all fit");
}

/* Checks what can be read out of a number, and then the sum behind its check digit. The same
   record is reused from call to call, so fields that don't apply to a kind must be reset and not
   keep the previous number's facts. */
static void decoding(void)
{
    static const char resident[] = "F981234560";
    nadrevo_decoding facts;
    /* The size of the record is passed so that the callee knows how much the caller's version of
       the struct holds. The last call of this group passes a smaller one. */
    expect(nadrevo_decode(resident, 10, &facts, sizeof facts) == 0, "decodes");
    expect(facts.check.kind == NADREVO_KIND_RESIDENT && facts.check.fault == NADREVO_VALID &&
               facts.told == 1,
           "a resident number");
    expect(facts.format == NADREVO_FORMAT_CURRENT && facts.letter == 'F' &&
               same(nadrevo_region_name(facts.letter - 'A'), "台北縣(F)") &&
               facts.sex == NADREVO_SEX_FEMALE &&
               facts.category == NADREVO_CATEGORY_HONG_KONG_MACAO,
           "what a resident number tells");
    /* In F981234560 the letter, the sex digit 9 and the category digit 8 take places 0 to 2. The
       serial 123456 follows from 3, and the last 0 is the check digit. */
    expect(facts.serial_offset == 3 && facts.serial_length == 6 && facts.check_digit == 0,
           "its serial and check digit");

    /* 10458570 sums to 25, or 16 counted the other way. 25 is a multiple of 5 and neither is a
       multiple of 10, so only the current rule accepts it. */
    expect(nadrevo_decode("10458570", 8, &facts, sizeof facts) == 0 &&
               facts.rules == NADREVO_RULES_CURRENT_ONLY && facts.letter == 0 &&
               facts.sex == NADREVO_SEX_EITHER && facts.serial_length == 0,
           "a business number's rules");
    expect(nadrevo_decode("HB12345674", 10, &facts, sizeof facts) == 0 &&
               facts.format == NADREVO_FORMAT_EARLIER &&
               facts.category == NADREVO_CATEGORY_EARLIER_NATIONAL_OR_CHINESE,
           "an earlier resident number");
    /* A number whose form is right is still decoded when its check digit is wrong. The digit
       reported is the one written, 8, and not the 9 it should be. */
    expect(nadrevo_decode("A123456788", 10, &facts, sizeof facts) == 0 && facts.told == 1 &&
               facts.check.fault == NADREVO_FAULT_CHECK_DIGIT && facts.check_digit == 8,
           "a wrong check digit decoded");
    /* With told at 0 the facts are not to be read. The check digit is then -1, because 0 is a real
       check digit. */
    expect(nadrevo_decode("A12", 3, &facts, sizeof facts) == 0 && facts.told == 0 &&
               facts.check_digit == -1,
           "nothing told of a broken number");

    {
        nadrevo_check_sum sum;
        /* The letter A stands for 10 and gives two terms: 1 with weight 1 and 0 with weight 9,
           both at place 0. With nine digits after it that makes 11 terms, and a sum of 1 + 120 + 8
           = 129, no multiple of 10. Places count from the number's start, not from the blank
           before it. other_sum is -1 where there is no second way to count. */
        expect(nadrevo_check_sum_of(" A123456788", 11, NADREVO_RULE_CURRENT, &sum) == 1 &&
                   sum.term_count == 11 && sum.terms[1].place == 0 && sum.terms[1].digit == 0 &&
                   sum.terms[1].weight == 9 && sum.terms[10].place == 9 &&
                   sum.terms[10].counted == 8 && sum.sum == 129 && sum.divisor == 10 &&
                   sum.other_sum == -1 && sum.passes == 0,
               "a wrong check digit's sum");
        /* A product counts as the sum of its digits. The seventh digit, 7, has weight 4: 28 counts
           as 2 + 8 = 10, which may also count as 1. That gives the two sums 25 and 16, and one
           multiple of 5 is enough to pass. */
        expect(nadrevo_check_sum_of("10458570", 8, NADREVO_RULE_CURRENT, &sum) == 1 &&
                   sum.terms[6].counted == 10 && sum.sum == 25 && sum.other_sum == 16 &&
                   sum.divisor == 5 && sum.passes == 1,
               "a business number's sum under the current rule");
        /* 0 means there is nothing to sum, which is not an error. The negative code is kept for a
           bad argument, as in the next check. */
        expect(nadrevo_check_sum_of("AB12345678901234", 16, NADREVO_RULE_CURRENT, &sum) == 0 &&
                   nadrevo_check_sum_of("A12", 3, NADREVO_RULE_CURRENT, &sum) == 0,
               "no sum for a kind without a check digit or a broken number");
        expect(nadrevo_check_sum_of("A123456789", 10, 7, &sum) == NADREVO_ERROR_ARGUMENT &&
                   nadrevo_check_sum_of("A123456789", 10, NADREVO_RULE_CURRENT, NULL) ==
                       NADREVO_ERROR_ARGUMENT,
               "a bad rule or no result refused");
    }

    /* A caller that knows only the validation and the first field. */
    memset(&facts, 0x55, sizeof facts);
    /* The size ends right after told, so the rest of the record must stay as it was filled: four
       bytes of 0x55 read as the integer 0x55555555. This relies on check and told being the first
       two fields, in that order. */
    expect(nadrevo_decode(resident, 10, &facts, sizeof facts.check + sizeof facts.told) == 0 &&
               facts.told == 1 && facts.format == 0x55555555,
           "only the fields the caller knows");
}

/* Builds a generator from name and value pairs ended by a NULL name. The options can be freed
   before the generator is used, as the callers here do. The caller owns the result and must free
   it. */
static nadrevo_generator *made(const char *const *options, uint32_t seed, int32_t unique)
{
    nadrevo_options *set = nadrevo_options_new();
    nadrevo_generator *generator = NULL;
    char message[160];
    /* Steps by two, so the list must hold whole pairs before its NULL; an odd entry would carry
       the loop past the end of the array. */
    for (; options[0] != NULL; options += 2)
        expect(nadrevo_options_set(set, options[0], options[1]) == 0, options[0]);
    expect(nadrevo_generator_new(set, seed, unique, &generator, message, sizeof message) == 0,
           message);
    nadrevo_options_free(set);
    return generator;
}

/* Checks the two ways to get numbers: by index, which follows the options' own order, and in
   sequence, which depends on the seed. Both write into the caller's buffer, which holds only a few
   numbers so that its limits can be met. */
static void generating(void)
{
    static const char *const window[] = {"region", "台中市(B)", "sex", "male", NULL};
    static const char *const open[] = {NULL};
    char buffer[3 * NADREVO_NUMBER_BUFFER];
    size_t used = 0;
    uint64_t capacity = 0;
    nadrevo_generator *numbers = made(window, 1000000000, 0);
    /* Index 0 has the serial 0000000. B counts 10 and the sex digit 8, so the check digit 2
       completes 20. The large seed plays no part in this order. */
    expect(nadrevo_generator_at(numbers, 0, buffer, sizeof buffer) == 10 &&
               same(buffer, "B100000002"),
           "the first number of the options' order");
    /* The first number of the sequence comes out although one was already composed by index, so
       nadrevo_generator_at doesn't move the sequence on. Each number is followed by a line end,
       which makes 11 bytes, and the comparison uses that length. */
    expect(nadrevo_generator_next(numbers, 1, buffer, sizeof buffer, &used) == 1 && used == 11 &&
               memcmp(buffer, "B131459231\n", 11) == 0,
           "the window's number for the second, whatever was composed before");
    /* The letter and the sex are fixed and the check digit follows from the rest. That leaves
       seven free serial digits, 10 to the power of 7. */
    expect(nadrevo_generator_capacity(numbers, &capacity) == 0 && capacity == 10000000,
           "the capacity of one letter and one sex");
    /* Indexes run from 0 to the capacity minus 1, so the capacity itself is the first one refused. */
    expect(nadrevo_generator_at(numbers, capacity, buffer, sizeof buffer) == NADREVO_ERROR_INDEX,
           "no number at the capacity");
    /* Asks for five but gets four, 44 bytes in all. A short count means the buffer was full and
       not that the numbers have run out; that has an error code of its own. */
    expect(nadrevo_generator_next(numbers, 5, buffer, sizeof buffer, &used) == 4 && used == 44,
           "no more numbers than the buffer surely holds");
    /* Ten bytes would hold the digits but not the line end after them. Nothing is written in part,
       and used is set to 0. */
    expect(nadrevo_generator_next(numbers, 1, buffer, 10, &used) == 0 && used == 0,
           "none into a buffer too small");
    nadrevo_generator_free(numbers);

    /* With no options at all the numbers are national ones, starting at the letter A and the sex
       digit 1. */
    numbers = made(open, 0, 0);
    expect(nadrevo_generator_at(numbers, 0, buffer, sizeof buffer) == 10 &&
               same(buffer, "A100000001"),
           "index 0 of every national number");
    nadrevo_generator_free(numbers);
}

/* Shows that setting an option and judging it are separate steps: a value is stored as given, and
   the set as a whole is judged when a generator is asked for. The messages are compared in full,
   since callers show them to users. */
static void refused_options(void)
{
    static const struct
    {
        const char *name, *value, *message;
    } cases[] = {
        {"sex", "male", "sex does not apply to business numbers"},
        {"region", "B", "region does not apply to business numbers"},
        {"rule", "sometimes",
         "rule must be current, legacy, both or current-only, not \"sometimes\""},
        {"kind", "passport",
         "no kind \"passport\"; the kinds are national, resident, "
         "resident-old, business, certificate, mobile-barcode and donation-code"},
    };
    size_t i;
    char message[200];
    nadrevo_generator *generator = NULL;
    for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        nadrevo_options *set = nadrevo_options_new();
        /* Business is set first so that sex and region have a kind to clash with. The last case
           sets kind again, and its message shows that the later value replaces the earlier one. */
        expect(nadrevo_options_set(set, "kind", "business") == 0, "kind");
        expect(nadrevo_options_set(set, cases[i].name, cases[i].value) == 0, cases[i].name);
        expect(nadrevo_generator_new(set, 1, 0, &generator, message, sizeof message) ==
                   NADREVO_ERROR_OPTIONS,
               cases[i].message);
        expect(same(message, cases[i].message), message);
        nadrevo_options_free(set);
    }
    {
        nadrevo_options *set = nadrevo_options_new();
        /* An unknown name is refused at once, unlike a bad value. The refusal also stays with the
           set: a caller who ignores it still gets no generator, rather than one that silently
           lacks the option. */
        expect(nadrevo_options_set(set, "colour", "red") == NADREVO_ERROR_ARGUMENT &&
                   nadrevo_generator_new(set, 1, 0, &generator, NULL, 0) == NADREVO_ERROR_OPTIONS,
               "no such option, and no generator of it");
        nadrevo_options_free(set);
        set = nadrevo_options_new();
        /* The region may be given by its letter alone as well as by the full name with the letter
           in brackets. */
        expect(nadrevo_options_set(set, "region", "Q") == 0 &&
                   nadrevo_generator_new(set, 1, 0, &generator, NULL, 0) == 0,
               "a message buffer is optional");
        nadrevo_generator_free(generator);
        nadrevo_options_free(set);
    }
}

/* One letter, one sex and one category digit: a million numbers, each given once, then none. */
static void exhausting(void)
{
    static const char *const few[] = {"kind", "resident", "region", "A", "sex",
                                      "male", "category", "7",      NULL};
    /* An enum constant, because C doesn't accept a const variable as the size of a static array. */
    enum
    {
        batch = 4096
    };
    /* Static to keep thousands of number buffers off the stack. */
    static char buffer[batch * NADREVO_NUMBER_BUFFER];
    /* One counter for each possible serial, zeroed. Letter, sex and category are fixed, so the six
       digits left run from 0 to 999999. */
    unsigned char *seen = calloc(1000000, 1);
    nadrevo_generator *numbers = made(few, 5, 1);
    long total = 0, repeats = 0;
    int32_t got;
    size_t used;
    /* Runs until the call gives no more numbers, so got holds the reason for the end afterwards
       and is checked below. */
    while ((got = nadrevo_generator_next(numbers, batch, buffer, sizeof buffer, &used)) > 0) {
        int32_t i;
        for (i = 0; i < got; ++i) {
            /* Numbers follow each other every 11 bytes: ten characters and a line end. */
            const char *number = buffer + i * 11;
            /* Skips the letter, sex and category digits, reads up to the line end and drops the
               check digit. For A871234560 that is 1234560 / 10 = 123456. */
            long serial = strtol(number + 3, NULL, 10) / 10;
            /* The increment yields the count from before, so the first sighting adds 0 and a later
               one adds 1. */
            repeats += seen[serial]++ > 0;
        }
        total += got;
    }
    /* The two facts belong together: a million numbers with no serial repeated, out of a million
       possible serials, leaves none missing. */
    expect(total == 1000000 && repeats == 0, "every number of the capacity once");
    expect(got == NADREVO_ERROR_EXHAUSTED, "then exhausted");
    expect(nadrevo_generator_next(numbers, 1, buffer, sizeof buffer, &used) ==
               NADREVO_ERROR_EXHAUSTED,
           "and stays so");
    nadrevo_generator_free(numbers);
    free(seen);
}

/* Covers the explanation for a partial number that has no completion. It follows the conventions
   of the validation messages: the length is returned, 0 means there is nothing to explain, and a
   NULL buffer asks for the length alone. */
static void completing(void)
{
    char buffer[64];
    /* Eight of the nine characters that must stand before the check digit are there, so one more
       digit is needed before a check digit can be worked out. */
    expect(nadrevo_completion_message("A1234567", 8, 0, NADREVO_RULE_BOTH, buffer, sizeof buffer) ==
                   19 &&
               same(buffer, "1 more digit needed"),
           "why a partial number completes to none");
    /* The ten characters include a leading blank. Without it there are nine, which is just what a
       check digit can complete. */
    expect(nadrevo_completion_message(" A12345678", 10, 0, NADREVO_RULE_BOTH, buffer,
                                      sizeof buffer) == 0 &&
               same(buffer, ""),
           "no message for one that completes");
    expect(nadrevo_completion_message("12", 2, 0, NADREVO_RULE_BOTH, NULL, 0) > 0,
           "the length of the message asked for");
    expect(nadrevo_completion_message("A", 1, 0, 3, buffer, sizeof buffer) ==
               NADREVO_ERROR_ARGUMENT,
           "a rule out of range");
}

/* Whether no kind's rule accepts the number, and it fails for the fault as any kind. */
static int fails_for(const char *number, size_t length, int32_t fault)
{
    nadrevo_validation check;
    int32_t kind;
    /* With no limit on the kinds, the validator picks the kind and must name the expected fault. */
    if (nadrevo_validate(number, length, 0, NADREVO_RULE_CURRENT, &check) != 0 ||
        check.fault != fault)
        return 0;
    /* Then each kind is asked for alone. The fault may differ there, for a number of ten
       characters has the wrong length as a business number, so any fault will do as long as the
       number isn't valid. */
    for (kind = 0; kind < NADREVO_KIND_COUNT; ++kind)
        if (nadrevo_validate(number, length, 1u << kind, NADREVO_RULE_CURRENT, &check) != 0 ||
            check.fault == NADREVO_VALID)
            return 0;
    return 1;
}

/* Covers generators that are told to make invalid numbers: that each fails for the requested
   reason alone, that index and seed still work as for valid numbers, and that impossible requests
   are refused with a reason. */
static void failing_on_purpose(void)
{
    static const char *const window[] = {"region",  "B",           "sex", "male",
                                         "invalid", "check-digit", NULL};
    static const char *const longer[] = {"kind", "certificate", "invalid", "length", NULL};
    static const struct
    {
        const char *kind, *invalid;
        int32_t unique;
        const char *message;
    } refused[] = {
        {"certificate", "check-digit", 0,
         "invalid check-digit does not apply to certificate numbers, which have no check digit"},
        {"national", "typo", 0,
         "invalid must be check-digit, length, character or any, not \"typo\""},
        {"national", "length", 1, "unique does not go with invalid"},
    };
    char buffer[3 * NADREVO_INVALID_NUMBER_BUFFER], message[160];
    size_t used = 0, i, at;
    uint64_t capacity = 0;
    nadrevo_generator *numbers = made(window, 1000000000, 0);
    /* The first number is the valid B131459231 from the same options and seed, with its check
       digit changed to 3. The fault is laid over the ordinary sequence. */
    expect(nadrevo_generator_next(numbers, 3, buffer, sizeof buffer, &used) == 3 && used == 33 &&
               memcmp(buffer, "B131459233\nB163569802\nB164609505\n", 33) == 0,
           "the numbers generate --invalid check-digit prints for the seed");
    /* The numbers in the buffer end in a line end and not in a NUL, so each is passed by its start
       and its length of 10. */
    for (at = 0; at < used; at += 11)
        expect(fails_for(buffer + at, 10, NADREVO_FAULT_CHECK_DIGIT), "a wrong check digit alone");
    /* The capacity counts the valid numbers underneath, so it is the same as without the invalid
       option. */
    expect(nadrevo_generator_capacity(numbers, &capacity) == 0 && capacity == 10000000,
           "the indexes of the valid numbers they are made from");
    /* The valid number at index 0 is B100000002. The first nine characters must match it, and the
       last may be anything but 2. */
    expect(nadrevo_generator_at(numbers, 0, buffer, sizeof buffer) == 10 &&
               strncmp(buffer, "B10000000", 9) == 0 && buffer[9] != '2' &&
               fails_for(buffer, 10, NADREVO_FAULT_CHECK_DIGIT),
           "index 0: the first valid number with another check digit");
    nadrevo_generator_free(numbers);

    numbers = made(longer, 5, 0);
    /* A number with one character too many needs more room than a valid one, which is why the
       buffer is measured in NADREVO_INVALID_NUMBER_BUFFER. */
    expect(nadrevo_generator_next(numbers, 3, buffer, sizeof buffer, &used) == 3,
           "three numbers, each as long as it may be, in three times the buffer of one");
    /* The lengths differ from number to number, so there is no fixed step: each number runs to its
       line end and the next starts one past it. Staying below used ensures there is a line end
       left to find. */
    for (at = 0; at < used; at = (size_t)(strchr(buffer + at, '\n') - buffer) + 1)
        expect(fails_for(buffer + at, (size_t)(strchr(buffer + at, '\n') - buffer) - at,
                         NADREVO_FAULT_LENGTH),
               "one character too many or too few");
    nadrevo_generator_free(numbers);

    for (i = 0; i < sizeof refused / sizeof refused[0]; ++i) {
        nadrevo_options *set = nadrevo_options_new();
        nadrevo_generator *generator = NULL;
        expect(nadrevo_options_set(set, "kind", refused[i].kind) == 0 &&
                   nadrevo_options_set(set, "invalid", refused[i].invalid) == 0,
               refused[i].invalid);
        /* unique is an argument of this call and not an option, so its clash with invalid can only
           show here. */
        expect(nadrevo_generator_new(set, 1, refused[i].unique, &generator, message,
                                     sizeof message) == NADREVO_ERROR_OPTIONS &&
                   same(message, refused[i].message),
               message);
        nadrevo_options_free(set);
    }
}

/* Covers whole records of people and companies, the check that a record's fields agree, and the
   workbook writer. The refusals are tried in both languages, chosen by the lang option of the same
   set. */
static void records(void)
{
    static const struct
    {
        int32_t what;
        const char *name, *value, *message;
        const char *lang;
    } refused[] = {
        {NADREVO_RECORDS_PEOPLE, "kind", "business",
         "people have national or resident numbers, not business numbers", "en"},
        {NADREVO_RECORDS_PEOPLE, "rule", "current", "rule does not apply to national numbers",
         "en"},
        {NADREVO_RECORDS_PEOPLE, "age", "20-30",
         "age and as-of go together, so that a seed's "
         "people do not change with the day",
         "en"},
        {NADREVO_RECORDS_COMPANIES, "sex", "male", "sex does not apply to business numbers", "en"},
        {NADREVO_RECORDS_COMPANIES, "born", "2000-01-01..2001-01-01",
         "born applies to people, not companies", "en"},
        {NADREVO_RECORDS_COMPANIES, "born", "2000-01-01..2001-01-01",
         "born 只適用於人，不適用於公司", "zh-TW"},
        {NADREVO_RECORDS_PEOPLE, "invalid", "length", "invalid 只適用於號碼，不適用於人和公司",
         "zh-TW"},
        {NADREVO_RECORDS_PEOPLE, "born", "1990-01-01", "born 須為 FROM..TO", "zh-TW"},
    };
    char line[1024], message[200];
    nadrevo_records *made = NULL;
    nadrevo_generator *numbers = NULL;
    nadrevo_options *set = nadrevo_options_new();
    size_t i;
    int32_t length;
    expect(nadrevo_records_new(set, NADREVO_RECORDS_PEOPLE, 1, 0, &made, message, sizeof message) ==
               0,
           message);
    /* Ten bytes can't hold a record, so the call returns the length needed and does not move on.
       The second call, with enough room, must give that same record and length, so a caller can
       grow its buffer without losing one. */
    length = nadrevo_records_next(made, line, 10);
    expect(length > 10 && nadrevo_records_next(made, line, sizeof line) == length &&
               strncmp(line, "{\"number\":\"K268064828\",\"name\":\"王淑庭\",", 36) == 0 &&
               line[length - 1] == '\n',
           "a person cut short is written again whole, as the CLI writes it for seed 1");
    nadrevo_records_free(made);
    for (i = 0; i < sizeof refused / sizeof refused[0]; ++i) {
        nadrevo_options *options = nadrevo_options_new();
        nadrevo_options_set(options, refused[i].name, refused[i].value);
        nadrevo_options_set(options, "lang", refused[i].lang);
        /* Compared only as far as the expected text goes, so a message may say more after it. */
        expect(nadrevo_records_new(options, refused[i].what, 1, 0, &made, message,
                                   sizeof message) == NADREVO_ERROR_OPTIONS &&
                   strncmp(message, refused[i].message, strlen(refused[i].message)) == 0,
               refused[i].message);
        nadrevo_options_free(options);
    }
    /* The set is still empty from the first call, so born is the one thing that can be refused for
       a number generator. */
    nadrevo_options_set(set, "born", "2000-01-01..2001-01-01");
    expect(nadrevo_generator_new(set, 1, 0, &numbers, message, sizeof message) ==
                   NADREVO_ERROR_OPTIONS &&
               same(message, "born applies to people, not numbers"),
           "people's options refused for numbers");
    nadrevo_options_free(set);

    {
        /* Keys and values are parallel arrays, and the call is told their count, 4. The number's
           sex digit is 1, which means male, so the given sex contradicts it. */
        const char *keys[] = {"number", "sex", "city", "district"};
        const char *values[] = {"A123456789", "female", "台北市", "中山區"};
        expect(nadrevo_check_record(keys, values, 4, line, sizeof line) > 0 &&
                   strncmp(line, "sex\tsex\tsex is female,", 22) == 0,
               "a disagreement as field, reason and message");
        values[1] = "male";
        /* Changing that one value makes the record agree. The buffer must then be emptied, as it
           still holds the disagreement written before. */
        expect(nadrevo_check_record(keys, values, 4, line, sizeof line) == 0 && line[0] == 0,
               "nothing for a record that agrees");
        expect(nadrevo_check_record(keys, NULL, 4, line, sizeof line) == NADREVO_ERROR_ARGUMENT,
               "no values");
        values[1] = "female";
        /* Field and reason stay the same in either language, so a program can act on them. Only
           the third column is translated. */
        expect(nadrevo_check_record_in(keys, values, 4, NADREVO_LANGUAGE_ZH_TW, line, sizeof line) >
                       0 &&
                   same(line, "sex\tsex\t性別為 female，但號碼的性別數字表示 male\n"),
               "the message in Chinese, the field and reason as they are");
        expect(nadrevo_check_record_in(keys, values, 4, 2, line, sizeof line) ==
                   NADREVO_ERROR_ARGUMENT,
               "no language 2");
    }
    {
        const char *cells[] = {"number", "07595483", NULL};
        char book[4096];
        const int32_t length = nadrevo_workbook(cells, 2, 1, book, sizeof book);
        /* PK\3\4 is the signature that opens a zip archive. As the returned length is that of the
           whole workbook, it must be compared with the buffer's size before the bytes are used. */
        expect(length > 0 && length < (int32_t)sizeof book && memcmp(book, "PK\3\4", 4) == 0 &&
                   nadrevo_workbook(cells, 2, 1, NULL, 0) == length,
               "a workbook as a zip archive, its length told without a buffer");
        /* 3 by 1 takes in the NULL at the end of the array, which is refused as a missing cell
           instead of being written as an empty one. */
        expect(nadrevo_workbook(cells, 3, 1, book, sizeof book) == NADREVO_ERROR_ARGUMENT,
               "a missing cell");
    }
}

/* A build without a cryptographic library says so at every masking call; one with it masks one
 * number and a batch, under a key from its own text, and turns them back. */
static void masking(void)
{
    char key[NADREVO_MASK_KEY_BUFFER], standin[NADREVO_NUMBER_BUFFER], back[NADREVO_NUMBER_BUFFER];
    char many[3 * NADREVO_NUMBER_BUFFER];
    const char texts[] = "A123456789A12345678004595252";
    const size_t lengths[] = {10, 10, 8};
    nadrevo_masker *masker = NULL;
    const int32_t made = nadrevo_mask_new_key(key, sizeof key);
    if (made == NADREVO_ERROR_UNAVAILABLE) {
        /* The key text is too short to be a key, yet the answer is that masking is unavailable.
           Callers learn that first, whatever key they hold. */
        expect(nadrevo_masker_new("00", 2, NADREVO_KEEP_FACTS, &masker) ==
                       NADREVO_ERROR_UNAVAILABLE &&
                   strlen(nadrevo_mask_message(NADREVO_ERROR_UNAVAILABLE)) > 0,
               "a build that does not mask says so");
        return;
    }
    /* 64 characters and a line end. The key is later passed with strlen, so the line end goes
       along with it and is accepted. */
    expect(made == 65 && key[64] == '\n', "a new key's text");
    expect(nadrevo_masker_new(key, 63, NADREVO_KEEP_FACTS, &masker) == NADREVO_ERROR_KEY &&
               masker == NULL && strlen(nadrevo_mask_message(NADREVO_ERROR_KEY)) > 0,
           "a cut key refused");
    expect(nadrevo_masker_new(key, strlen(key), 2, &masker) == NADREVO_ERROR_ARGUMENT,
           "no such keep");
    /* The calls below need a masker, and expect doesn't stop the run. Hence the failure is
       recorded and the function left. */
    if (nadrevo_masker_new(key, strlen(key), NADREVO_KEEP_FACTS, &masker) != 0) {
        expect(0, "a masker from a new key");
        return;
    }
    expect(nadrevo_mask(masker, "A123456789", 10, 0, 0, standin, sizeof standin) == 10 &&
               standin[0] == 'A' && standin[1] == '1',
           "a stand-in keeps the letter and sex");
    /* The argument before the buffer chooses the direction: 0 masks, 1 turns back. The same masker
       must be used for both. */
    expect(nadrevo_mask(masker, standin, 10, 0, 1, back, sizeof back) == 10 &&
               same(back, "A123456789"),
           "a stand-in turned back");
    expect(nadrevo_mask(masker, "A123456789", 10, 1u << NADREVO_KIND_BUSINESS, 0, back,
                        sizeof back) == 0 &&
               same(back, ""),
           "a number of a kind not asked for is no number");
    expect(nadrevo_mask_many(masker, texts, lengths, 3, 0, 0, many) == 3 && same(many, standin) &&
               same(many + NADREVO_NUMBER_BUFFER, "") &&
               strlen(many + 2 * NADREVO_NUMBER_BUFFER) == 8,
           "a batch: the same stand-in, none for an invalid number");
    nadrevo_masker_free(masker);
}

/* Messages and phrases in each language, and the facts as codes. */
static void languages(void)
{
    const int32_t zh = nadrevo_language_find("zh-TW");
    char message[200];
    nadrevo_validation check;
    /* Tags must match exactly: "zh" alone finds nothing, and neither does NULL. */
    expect(zh == NADREVO_LANGUAGE_ZH_TW && nadrevo_language_find("en") == NADREVO_LANGUAGE_EN &&
               nadrevo_language_find("zh") == -1 && nadrevo_language_find(NULL) == -1,
           "languages by their tags");
    expect(nadrevo_validate_explained_in("A123456788", 10, 0, NADREVO_RULE_CURRENT, zh, &check,
                                         message, sizeof message) > 0 &&
               same(message, "檢查碼應為 9，不是 8") && check.fault == NADREVO_FAULT_CHECK_DIGIT,
           "a validation explained in Chinese");
    expect(nadrevo_validation_message_in("A12345678", 9, 0, NADREVO_RULE_CURRENT, zh, message,
                                         sizeof message) > 0 &&
               same(message, "長度為 9 個字元，應為 10"),
           "a validation's message in Chinese");
    expect(nadrevo_completion_message_in("A1234567", 8, 0, NADREVO_RULE_BOTH, zh, message,
                                         sizeof message) > 0 &&
               same(message, "還要 1 位數字"),
           "a completion's message in Chinese");
    expect(nadrevo_validation_message_in("A1", 2, 0, NADREVO_RULE_CURRENT, 2, message,
                                         sizeof message) == NADREVO_ERROR_ARGUMENT,
           "no language 2");
    /* The code is the same in any language, while the phrase follows the language asked for. NULL
       marks a value or a fact that doesn't exist, and the empty code a known value with nothing to
       name. */
    expect(same(nadrevo_fact_code(NADREVO_FACT_CATEGORY, NADREVO_CATEGORY_FOREIGN), "foreign") &&
               same(nadrevo_fact_phrase(NADREVO_FACT_CATEGORY, NADREVO_CATEGORY_FOREIGN, zh),
                    "外國人或無國籍人士") &&
               same(nadrevo_fact_code(NADREVO_FACT_SEX, NADREVO_SEX_EITHER), "") &&
               same(nadrevo_fact_code(NADREVO_FACT_RULES, NADREVO_RULES_CURRENT_ONLY),
                    "current-only") &&
               same(nadrevo_fact_code(NADREVO_FACT_FORMAT, NADREVO_FORMAT_EARLIER), "earlier") &&
               nadrevo_fact_code(NADREVO_FACT_SEX, 3) == NULL && nadrevo_fact_code(6, 0) == NULL,
           "facts as codes and phrases");
    expect(same(nadrevo_format_valid_until(NADREVO_FORMAT_EARLIER), "2030-12-31") &&
               same(nadrevo_format_issued_since(NADREVO_FORMAT_EARLIER), ""),
           "a format's dates");
    /* L, index 11, was renamed in 2010, and its code today is the letter B. A place that kept its
       name gives an empty former name and the year 0, while an index past Z gives -1. */
    expect(same(nadrevo_fact_code(NADREVO_FACT_REGION, 'L' - 'A'), "B") &&
               same(nadrevo_fact_phrase(NADREVO_FACT_REGION, 'L' - 'A', zh),
                    "臺中市（2010 年前為臺中縣）") &&
               same(nadrevo_region_former_name('L' - 'A', zh), "臺中縣") &&
               nadrevo_region_renamed('L' - 'A') == 2010 &&
               same(nadrevo_region_former_name(0, NADREVO_LANGUAGE_EN), "") &&
               nadrevo_region_renamed(0) == 0 && nadrevo_region_renamed(26) == -1,
           "a place today, its letter and its former name");
    {
        nadrevo_options *set = nadrevo_options_new();
        nadrevo_generator *generator = NULL;
        /* A language that isn't known is refused at once and leaves the earlier one in force, as
           the Chinese refusal below shows. Kind is set twice: business could have a wrong check
           digit, but the later certificate can't. */
        expect(nadrevo_options_set(set, "lang", "zh-TW") == 0 &&
                   nadrevo_options_set(set, "lang", "fr") == NADREVO_ERROR_ARGUMENT &&
                   nadrevo_options_set(set, "kind", "business") == 0 &&
                   nadrevo_options_set(set, "invalid", "check-digit") == 0 &&
                   nadrevo_options_set(set, "kind", "certificate") == 0,
               "options with a language");
        expect(nadrevo_generator_new(set, 1, 0, &generator, message, sizeof message) ==
                       NADREVO_ERROR_OPTIONS &&
                   same(message, "自然人憑證號碼沒有檢查碼，不適用「錯誤的檢查碼」"),
               "a refusal in Chinese");
        nadrevo_options_free(set);
    }
}

/* The groups share nothing but the failure count, since each makes and frees its own options and
   generators, so their order is free. */
int main(void)
{
    names_and_tables();
    validating_one();
    validating_many();
    decoding();
    completing();
    generating();
    refused_options();
    failing_on_purpose();
    exhausting();
    records();
    masking();
    languages();
    /* Returns 1 and not the count, because many systems keep only eight bits of an exit status and
       256 failures would then read as success. */
    if (failures > 0)
        return 1;
    puts("the C interface keeps its contract");
    return 0;
}
