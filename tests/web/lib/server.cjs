// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The plainest static web server, as a school intranet would be: it serves one
// file, on the loopback address only, on a port the system picks, and counts
// what it is asked for.

'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

// Serves file at /NAME (its own name); resolves to { url, served, close }.
function serveFile(file) {
    const name = '/' + path.basename(file);
    const served = [];
    const server = http.createServer((request, response) => {
        served.push(request.url);
        if (request.method !== 'GET' || request.url !== name) {
            response.writeHead(404, { 'Content-Type': 'text/plain' });
            response.end('not found\n');
            return;
        }
        response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
        fs.createReadStream(file).pipe(response);
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            resolve({
                url: `http://127.0.0.1:${port}${name}`,
                served,
                close: () => new Promise((done) => {
                    server.closeAllConnections();
                    server.close(done);
                }),
            });
        });
    });
}

module.exports = { serveFile };
