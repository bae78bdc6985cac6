// The module's bytes in CommonJS, from the ES module that holds them: read from its file, which
// node before 20.19 and Jest cannot require and which costs no parse, or, in a bundle, which has
// no such file, required as the bundler holds it. The lookups are kept from a bundler's sight.
const moduleText = (() => {
    try {
        const text = module.require('fs').readFileSync(`${__dirname}/nadrevo.js`, 'latin1');
        const start = text.indexOf("const moduleText = '") + "const moduleText = '".length;
        return text.slice(start, text.indexOf("'", start));
    } catch {
        return require('./nadrevo.js').moduleText;
    }
})();
