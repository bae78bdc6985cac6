// The page's script as a CommonJS project may write it, with require: its bundles take the
// WebAssembly from the ES module, which the CommonJS entry reads only where it is a file.
const { generateOne, validate } = require('nadrevo');

const number = generateOne({ kind: 'national', region: 'B', sex: 'male', seed: 1000000000 });
console.log(`${number} ${validate(number).valid ? 'valid' : 'invalid'}`);
