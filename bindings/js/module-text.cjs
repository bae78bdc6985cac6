// The module's bytes in CommonJS, from the ES module that holds them: read from its file, which
// node before 20.19 and Jest cannot require and which costs no parse, or, in a bundle, which has
// no such file, required as the bundler holds it. The file is read through the module's own
// require, taken out of it, so that no bundler takes fs for a module the bundle needs.
const moduleText = (() => {
    try {
        const { require: load } = module;
        const text = load.call(module, 'fs').readFileSync(`${__dirname}/nadrevo.js`, 'latin1');
        const start = text.indexOf("const moduleText = '") + "const moduleText = '".length;
        return text.slice(start, text.indexOf("'", start));
    } catch {
        return require('./nadrevo.js').moduleText;
    }
})();
