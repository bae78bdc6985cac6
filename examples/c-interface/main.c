/* Prints each line of standard input that is a valid national identification number, and why
 * each other line is not one. */
#include <nadrevo/nadrevo_c.h>

#include <stdio.h>
#include <string.h>

int main(void)
{
    char line[256], message[128];
    while (fgets(line, sizeof line, stdin)) {
        nadrevo_validation result;
        size_t length = strcspn(line, "\r\n");
        if (nadrevo_validate_explained(line, length, 1u << NADREVO_KIND_NATIONAL, NADREVO_RULE_BOTH,
                                       &result, message, sizeof message) < 0)
            return 1;
        if (result.fault == NADREVO_VALID)
            printf("%.*s\n", (int)result.number_length, line + result.number_offset);
        else
            printf("%.*s: %s\n", (int)length, line, message);
    }
    return 0;
}
