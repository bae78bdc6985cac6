/* The shared library, loaded by a program that does not link it, leaves its address space when
 * closed: no symbol of it has GNU-unique binding, which would keep it loaded for good. */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

static int Mapped(const char *name)
{
    char line[4096];
    int found = 0;
    FILE *maps = fopen("/proc/self/maps", "r");
    if (!maps)
        return -1;
    while (fgets(line, sizeof line, maps))
        found |= strstr(line, name) != NULL;
    fclose(maps);
    return found;
}

int main(int argc, char **argv)
{
    void *library;
    const char *(*version)(void);
    if (argc != 2)
        return 2;
    library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    *(void **)&version = dlsym(library, "nadrevo_version");
    if (!version || !version()[0] || Mapped("libnadrevo") != 1) {
        fprintf(stderr, "not loaded as expected\n");
        return 1;
    }
    dlclose(library);
    if (Mapped("libnadrevo") != 0) {
        fprintf(stderr, "still mapped after dlclose\n");
        return 1;
    }
    return 0;
}
