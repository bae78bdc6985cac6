// glibc's flag that no thread but the first has been started, which libstdc++ reads to skip
// its atomic reference counts, and which glibc has only since 2.32. Linked in with a static
// libstdc++, this copy keeps the library loadable on older systems: it never says so, and the
// counts stay atomic.
extern "C" {
// The name is glibc's, which libstdc++'s objects refer to; it is not exported.
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
char __libc_single_threaded = 0;
}
