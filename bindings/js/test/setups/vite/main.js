// A page's module, built by vite as it comes.
import { generateOne, validate } from 'nadrevo';

const number = generateOne({ kind: 'national', region: 'B', sex: 'male', seed: 1000000000 });
document.body.textContent = `${number} ${validate(number).valid ? 'valid' : 'invalid'}`;
