// The module's bytes in CommonJS, from the ES module that holds them: read as its file, which
// node before 20.19 and Jest cannot require and which costs no parse, and in a bundle, which has
// no such file, required as the bundler holds it. The lookups are kept from a bundler's sight.
const moduleText = (() => {
    try {
        const text = module.require('fs').readFileSync(`${__dirname}/nadrevo-module.js`, 'latin1');
        return text.slice(text.indexOf("'") + 1, text.lastIndexOf("'"));
    } catch {
        return require('./nadrevo-module.js').default;
    }
})();
