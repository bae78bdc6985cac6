/* Prints the option language as the C interface lists it, one table a line, for the checks of
 * the lists that nadrevo-cli's completion and manual page give:
 *   option NAME: VALUE...
 *   rule COMMAND: RULE...         (the rules each command that takes one takes)
 *   kind KIND: OPTION...         (the generate options only some kinds take)
 *   invalid KIND: REASON...      (the reasons its numbers can be made to fail for) */
#include <nadrevo/nadrevo_c.h>

#include <stdio.h>

/* Whether every kind takes the generate option. */
static int every_kind_takes(const char *option)
{
    int32_t kind;
    for (kind = 0; nadrevo_kind_name(kind); ++kind)
        if (!nadrevo_kind_takes(kind, option))
            return 0;
    return 1;
}

int main(void)
{
    int32_t option, kind, value, command;
    const char *name, *text;
    for (option = 0; (name = nadrevo_option_name(option)) != NULL; ++option) {
        printf("option %s:", name);
        for (value = 0; (text = nadrevo_option_value(name, value)) != NULL; ++value)
            printf(" %s", text);
        printf("\n");
    }
    for (command = 0; (name = nadrevo_command_name(command)) != NULL; ++command) {
        if (!nadrevo_command_takes(name, "rule"))
            continue;
        printf("rule %s:", name);
        for (value = 0; (text = nadrevo_option_value("rule", value)) != NULL; ++value)
            if (nadrevo_command_takes_value(name, "rule", text))
                printf(" %s", text);
        printf("\n");
    }
    for (kind = 0; nadrevo_kind_name(kind); ++kind) {
        printf("kind %s:", nadrevo_kind_name(kind));
        for (option = 0; (name = nadrevo_option_name(option)) != NULL; ++option)
            if (nadrevo_command_takes("generate", name) && nadrevo_kind_takes(kind, name) &&
                !every_kind_takes(name))
                printf(" %s", name);
        printf("\ninvalid %s:", nadrevo_kind_name(kind));
        for (value = 0; (text = nadrevo_option_value("invalid", value)) != NULL; ++value)
            if (nadrevo_kind_takes_value(kind, "invalid", text))
                printf(" %s", text);
        printf("\n");
    }
    return 0;
}
