// The Linux nadrevo-cli, which the page is held against.
import { spawnSync } from 'node:child_process';
import { cli } from './browser.mjs';

export function runCli(args, input = '', encoding = 'utf8') {
    const run = spawnSync(cli, args, { input, encoding, maxBuffer: 64 << 20 });
    if (run.error) throw run.error;
    return run;
}

export function cliOutput(args, input) {
    return runCli(args, input).stdout;
}

export function cliBytes(args) {
    return runCli(args, '', 'buffer').stdout;
}
