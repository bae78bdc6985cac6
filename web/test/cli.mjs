// The Linux nadrevo-cli, which the page is held against.
import { spawnSync } from 'node:child_process';
import { cli } from './browser.mjs';

export function runCli(args, input = '') {
    const run = spawnSync(cli, args, { input, encoding: 'utf8', maxBuffer: 64 << 20 });
    if (run.error) throw run.error;
    return run;
}

export function cliOutput(args, input) {
    return runCli(args, input).stdout;
}
