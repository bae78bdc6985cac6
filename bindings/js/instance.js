// libnadrevo's C interface as a WebAssembly instance, made when the package is loaded. Node and
// browsers compile a module of this size synchronously, so the package needs no top-level await
// and loads as CommonJS too; the module's bytes are inside a script, so nothing is fetched.
import moduleText from './nadrevo-module.js';
import { instanceSlots } from './nadrevo-slots.js';
import { decodeUtf8 } from './utf8.js';

// The module's bytes from their base64 text, by node's Buffer where there is one (node, bun), and
// by atob otherwise (browsers, jsdom).
function bytesOf(text) {
    if (typeof Buffer === 'function') return Buffer.from(text, 'base64');
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
}

// What the module calls out to: it tells of its memory growing, so that the views are made
// again, and it ends through proc_exit when an allocation fails, which here unwinds to the
// package's call.
class Aborted extends Error {}

// Its functions, the views of its memory, the helpers below, and the version it was built as.
const wasm = instanceSlots;

function viewMemory() {
    const { buffer } = wasm.memory;
    wasm.HEAPU8 = new Uint8Array(buffer);
    wasm.HEAP32 = new Int32Array(buffer);
    wasm.HEAPU32 = new Uint32Array(buffer);
}

let stackTop;

// Instantiates the module, whose functions then take the place of the stand-ins below.
function instantiate() {
    const calls = new WebAssembly.Instance(new WebAssembly.Module(bytesOf(moduleText)), {
        env: { emscripten_notify_memory_growth: viewMemory },
        wasi_snapshot_preview1: {
            proc_exit() {
                throw new Aborted('the module ran out of memory');
            },
        },
    }).exports;
    // The C interface's functions under their C names with the leading underscore, as C links
    // them.
    for (const [name, value] of Object.entries(calls)) {
        const slot = typeof value === 'function' ? `_${name}` : name;
        if (slot in wasm) wasm[slot] = value;
    }
    // Later emscriptens name the stack's calls for themselves.
    wasm._stackSave ??= calls.emscripten_stack_get_current;
    wasm._stackRestore ??= calls._emscripten_stack_restore;
    viewMemory();
    calls._initialize();
    // Every call starts on an empty stack, since the module never calls back into the package;
    // after a call that ended through proc_exit, the stack is set back to it.
    stackTop = wasm._stackSave();
}

// The module is compiled at its first call, not when the package is loaded, which a test file
// does whether or not its tests use the package.
for (const slot of Object.keys(wasm).filter((name) => name.startsWith('_')))
    wasm[slot] = (...args) => {
        if (stackTop === undefined) instantiate();
        return wasm[slot](...args);
    };

wasm.UTF8ToString = (at) => {
    const heap = wasm.HEAPU8;
    let end = at;
    while (heap[end] !== 0) ++end;
    return decodeUtf8(heap, at, end);
};

// Whether the error is a call into the module that ended for want of memory; the module is then
// set back to take the next call.
wasm.abandoned = (error) => {
    if (!(error instanceof Aborted)) return false;
    wasm._stackRestore(stackTop);
    return true;
};

export { moduleText, wasm };
