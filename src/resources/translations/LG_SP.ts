<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>BtnForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CCPAgreement</name>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>未知故障</source>
        <translation>Fallo desconocido</translation>
    </message>
    <message>
        <source>固件文件无法使用，未进行下载：</source>
        <translation>El archivo de firmware no se puede usar; no se ha cargado nada: </translation>
    </message>
    <message>
        <source>建立通信中...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>数据线响应超时，请重新下载！</source>
        <translation>¡El cable de datos no respondió a tiempo, vuelva a cargar!</translation>
    </message>
    <message>
        <source>下位机响应超时，请重新下载！</source>
        <translation>¡La centralita no respondió a tiempo, vuelva a cargar!</translation>
    </message>
    <message>
        <source>通信失败，请确认设备状态！</source>
        <translation>¡Fallo de comunicación, compruebe el equipo!</translation>
    </message>
    <message>
        <source>建立通信...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>建立通信成功</source>
        <translation>Conexión establecida</translation>
    </message>
    <message>
        <source>访问权限确认</source>
        <translation>Comprobando el acceso</translation>
    </message>
    <message>
        <source>获取访问权限失败!</source>
        <translation>¡Acceso denegado!</translation>
    </message>
    <message>
        <source>正在擦除FLASH，请稍等...</source>
        <translation>Borrando la FLASH, espere...</translation>
    </message>
    <message>
        <source>正在下载数据...</source>
        <translation>Cargando datos...</translation>
    </message>
    <message>
        <source>固件文件数据异常，下载已中止：</source>
        <translation>Datos erróneos en el archivo de firmware; carga interrumpida: </translation>
    </message>
    <message>
        <source>下载成功</source>
        <translation>Carga correcta</translation>
    </message>
    <message>
        <source>数据流程异常！</source>
        <translation>¡Error en la secuencia de datos!</translation>
    </message>
    <message>
        <source>数据传输异常！</source>
        <translation>¡Error de transmisión de datos!</translation>
    </message>
    <message>
        <source>下位机提示异常: </source>
        <translation>La centralita indica un error: </translation>
    </message>
</context>
<context>
    <name>CCPTestW</name>
    <message>
        <source>调试</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>写数据</source>
        <translation>Escribir datos</translation>
    </message>
    <message>
        <source>字节</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>读数据</source>
        <translation>Leer datos</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>脉宽</source>
        <translation>Ancho de pulso</translation>
    </message>
    <message>
        <source>修正</source>
        <translation>Corrección</translation>
    </message>
</context>
<context>
    <name>ClearProcesss</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>MainGUI</name>
    <message>
        <source>QUNEL AUTOGAS</source>
        <translation>QUNEL AUTOGAS</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>载入设定</source>
        <translation>Cargar ajustes</translation>
    </message>
    <message>
        <source>保存设定</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>出厂设定</source>
        <translation>De fábrica</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>转   速</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>n.a.</translation>
    </message>
    <message>
        <source>[RPM]</source>
        <translation>[RPM]</translation>
    </message>
    <message>
        <source>内部温度</source>
        <translation>Temp. ECU</translation>
    </message>
    <message>
        <source>[℃]</source>
        <translation>[℃]</translation>
    </message>
    <message>
        <source>水   温</source>
        <translation>Refrigerante</translation>
    </message>
    <message>
        <source>燃气温度</source>
        <translation>Temp. gas</translation>
    </message>
    <message>
        <source>真空压力</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>[Bar]</source>
        <translation>[Bar]</translation>
    </message>
    <message>
        <source>燃气压力</source>
        <translation>Presión gas</translation>
    </message>
    <message>
        <source>蓄  电  池</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>氧传感器</source>
        <translation>Sonda lambda</translation>
    </message>
    <message>
        <source>模拟电压</source>
        <translation>Tensión emul.</translation>
    </message>
    <message>
        <source>点火提前角</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>[°CA]</source>
        <translation>[°CA]</translation>
    </message>
    <message>
        <source>燃气修正</source>
        <translation>Corrección gas</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>短期修正</source>
        <translation>Corr. corto plazo</translation>
    </message>
    <message>
        <source>长期修正</source>
        <translation>Corr. largo plazo</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source> 0.00  </source>
        <translation> 0.00  </translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source> 0.00</source>
        <translation> 0.00</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>G4</source>
        <translation>G4</translation>
    </message>
    <message>
        <source>P5</source>
        <translation>P5</translation>
    </message>
    <message>
        <source>G5</source>
        <translation>G5</translation>
    </message>
    <message>
        <source>P6</source>
        <translation>P6</translation>
    </message>
    <message>
        <source>G6</source>
        <translation>G6</translation>
    </message>
    <message>
        <source>P7</source>
        <translation>P7</translation>
    </message>
    <message>
        <source>G7</source>
        <translation>G7</translation>
    </message>
    <message>
        <source>P8</source>
        <translation>P8</translation>
    </message>
    <message>
        <source>G8</source>
        <translation>G8</translation>
    </message>
    <message>
        <source>喷射时间 [ms]</source>
        <translation>Tiempo de inyección [ms]</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>发动机参数</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>发动机缸数</source>
        <translation>Cilindros</translation>
    </message>
    <message>
        <source>1缸</source>
        <translation>1 cil.</translation>
    </message>
    <message>
        <source>2缸</source>
        <translation>2 cil.</translation>
    </message>
    <message>
        <source>3缸</source>
        <translation>3 cil.</translation>
    </message>
    <message>
        <source>4缸</source>
        <translation>4 cil.</translation>
    </message>
    <message>
        <source>5缸</source>
        <translation>5 cil.</translation>
    </message>
    <message>
        <source>6缸</source>
        <translation>6 cil.</translation>
    </message>
    <message>
        <source>8缸</source>
        <translation>8 cil.</translation>
    </message>
    <message>
        <source>发动机类型</source>
        <translation>Tipo de motor</translation>
    </message>
    <message>
        <source>燃料类型</source>
        <translation>Tipo de combustible</translation>
    </message>
    <message>
        <source>天然气</source>
        <translation>GNC</translation>
    </message>
    <message>
        <source>液化气</source>
        <translation>GLP</translation>
    </message>
    <message>
        <source>转速信号源</source>
        <translation>Fuente señal RPM</translation>
    </message>
    <message>
        <source>转速信号类型</source>
        <translation>Tipo señal RPM</translation>
    </message>
    <message>
        <source>弱信号</source>
        <translation>Señal débil</translation>
    </message>
    <message>
        <source>强信号</source>
        <translation>Señal fuerte</translation>
    </message>
    <message>
        <source>喷油识别电压</source>
        <translation>Tensión detección iny. gasolina</translation>
    </message>
    <message>
        <source>喷油驱动电压</source>
        <translation>Tensión mando iny. gasolina</translation>
    </message>
    <message>
        <source>燃油喷射方式</source>
        <translation>Inyección de gasolina</translation>
    </message>
    <message>
        <source>顺序喷射</source>
        <translation>Secuencial</translation>
    </message>
    <message>
        <source>顺序喷射MJ</source>
        <translation>Secuencial MJ</translation>
    </message>
    <message>
        <source>分组喷射</source>
        <translation>Agrupada</translation>
    </message>
    <message>
        <source>其他设定</source>
        <translation>Otros ajustes</translation>
    </message>
    <message>
        <source>燃气喷射方式</source>
        <translation>Inyección de gas</translation>
    </message>
    <message>
        <source>提前0.5缸</source>
        <translation>0.5 cil. antes</translation>
    </message>
    <message>
        <source>提前1缸</source>
        <translation>1 cil. antes</translation>
    </message>
    <message>
        <source>提前1.5缸</source>
        <translation>1.5 cil. antes</translation>
    </message>
    <message>
        <source>提前2缸</source>
        <translation>2 cil. antes</translation>
    </message>
    <message>
        <source>喷射角度（°CA)</source>
        <translation>Ángulo de inyección (°CA)</translation>
    </message>
    <message>
        <source>喷油嘴仿真类型</source>
        <translation>Tipo emulación inyectores</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>仿真类型1</source>
        <translation>Emulación tipo 1</translation>
    </message>
    <message>
        <source>仿真类型2</source>
        <translation>Emulación tipo 2</translation>
    </message>
    <message>
        <source>仿真类型3</source>
        <translation>Emulación tipo 3</translation>
    </message>
    <message>
        <source>仿真类型4</source>
        <translation>Emulación tipo 4</translation>
    </message>
    <message>
        <source>喷射预充时间(us)</source>
        <translation>Precarga inyección (us)</translation>
    </message>
    <message>
        <source>最小喷油脉宽(us)</source>
        <translation>Pulso mín. gasolina (us)</translation>
    </message>
    <message>
        <source>发动机缸序</source>
        <translation>Orden de cilindros</translation>
    </message>
    <message>
        <source>font: 12pt &quot;Times New Roman&quot;;</source>
        <translation>font: 12pt &quot;Times New Roman&quot;;</translation>
    </message>
    <message>
        <source>重新计算</source>
        <translation>Recalcular</translation>
    </message>
    <message>
        <source>自动启停</source>
        <translation>Start-stop</translation>
    </message>
    <message>
        <source>ECU状态</source>
        <translation>Estado ECU</translation>
    </message>
    <message>
        <source>修复</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>曲轴参数设定</source>
        <translation>Ajustes del cigüeñal</translation>
    </message>
    <message>
        <source>曲轴信号类型</source>
        <translation>Tipo señal cigüeñal</translation>
    </message>
    <message>
        <source>磁电双线</source>
        <translation>Inductivo 2 hilos</translation>
    </message>
    <message>
        <source>霍尔信号1</source>
        <translation>Hall 1</translation>
    </message>
    <message>
        <source>霍尔信号2</source>
        <translation>Hall 2</translation>
    </message>
    <message>
        <source>磁电单线</source>
        <translation>Inductivo 1 hilo</translation>
    </message>
    <message>
        <source>曲轴物理齿数</source>
        <translation>Dientes físicos</translation>
    </message>
    <message>
        <source>曲轴总齿数</source>
        <translation>Dientes totales</translation>
    </message>
    <message>
        <source>提前角介入设置</source>
        <translation>Intervención avance</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>No se usa</translation>
    </message>
    <message>
        <source>转气介入</source>
        <translation>Al conmutar</translation>
    </message>
    <message>
        <source>启动介入</source>
        <translation>Al arrancar</translation>
    </message>
    <message>
        <source>点火提前类型</source>
        <translation>Tipo de avance</translation>
    </message>
    <message>
        <source>仿真宽度(us)</source>
        <translation>Ancho emulación (us)</translation>
    </message>
    <message>
        <source>仿真步长</source>
        <translation>Paso emulación</translation>
    </message>
    <message>
        <source>仿真增加延迟</source>
        <translation>Retardo aumento</translation>
    </message>
    <message>
        <source>仿真减少延迟</source>
        <translation>Retardo reducción</translation>
    </message>
    <message>
        <source>转为燃气设置</source>
        <translation>Conmutación a gas</translation>
    </message>
    <message>
        <source>转换方式</source>
        <translation>Modo de conmutación</translation>
    </message>
    <message>
        <source>加速转换</source>
        <translation>En aceleración</translation>
    </message>
    <message>
        <source>减速转换</source>
        <translation>En deceleración</translation>
    </message>
    <message>
        <source>转速/rpm</source>
        <translation>RPM/rpm</translation>
    </message>
    <message>
        <source>水温/°C</source>
        <translation>Refriger./°C</translation>
    </message>
    <message>
        <source>逐缸切换</source>
        <translation>Cil. a cil.</translation>
    </message>
    <message>
        <source>油转气延迟/s</source>
        <translation>Retardo gasol.-gas/s</translation>
    </message>
    <message>
        <source>转为燃油设置</source>
        <translation>Conmutación a gasolina</translation>
    </message>
    <message>
        <source>最小转速/rpm</source>
        <translation>RPM mín./rpm</translation>
    </message>
    <message>
        <source>最大转速/rpm</source>
        <translation>RPM máx./rpm</translation>
    </message>
    <message>
        <source>最小水温/°C</source>
        <translation>Refriger. mín./°C</translation>
    </message>
    <message>
        <source>最小压力/bar</source>
        <translation>Presión mín./bar</translation>
    </message>
    <message>
        <source>低压延迟/s</source>
        <translation>Retardo baja pres./s</translation>
    </message>
    <message>
        <source>转速保护设置</source>
        <translation>Protección velocidad</translation>
    </message>
    <message>
        <source>保护车速/kmh</source>
        <translation>Velocidad protec./kmh</translation>
    </message>
    <message>
        <source>解除转速/rpm</source>
        <translation>RPM liberación/rpm</translation>
    </message>
    <message>
        <source>转油真空/bar</source>
        <translation>MAP a gasolina/bar</translation>
    </message>
    <message>
        <source>转气真空/bar</source>
        <translation>MAP a gas/bar</translation>
    </message>
    <message>
        <source>转气延迟/s</source>
        <translation>Retardo a gas/s</translation>
    </message>
    <message>
        <source>传感器执行器设置 </source>
        <translation>Sensores y actuadores </translation>
    </message>
    <message>
        <source>传感器仿真类型</source>
        <translation>Tipo emulación sensor</translation>
    </message>
    <message>
        <source>不连接</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>0-1V氧传感器</source>
        <translation>Lambda 0-1V</translation>
    </message>
    <message>
        <source>0-5V氧传感器</source>
        <translation>Lambda 0-5V</translation>
    </message>
    <message>
        <source>5-0V氧传感器</source>
        <translation>Lambda 5-0V</translation>
    </message>
    <message>
        <source>燃气压力类型</source>
        <translation>Tipo presión gas</translation>
    </message>
    <message>
        <source>绝对压力</source>
        <translation>Absoluta</translation>
    </message>
    <message>
        <source>相对压力</source>
        <translation>Relativa</translation>
    </message>
    <message>
        <source>燃气压力传感器类型</source>
        <translation>Sensor presión gas</translation>
    </message>
    <message>
        <source>4  bar</source>
        <translation>4 bar</translation>
    </message>
    <message>
        <source>4.5bar</source>
        <translation>4.5 bar</translation>
    </message>
    <message>
        <source>6  bar</source>
        <translation>6 bar</translation>
    </message>
    <message>
        <source>歧管压力传感器类型</source>
        <translation>Tipo sensor MAP</translation>
    </message>
    <message>
        <source>1.0 bar</source>
        <translation>1.0 bar</translation>
    </message>
    <message>
        <source>1.5 bar</source>
        <translation>1.5 bar</translation>
    </message>
    <message>
        <source>2.0 bar</source>
        <translation>2.0 bar</translation>
    </message>
    <message>
        <source>2.5 bar</source>
        <translation>2.5 bar</translation>
    </message>
    <message>
        <source>3.0 bar</source>
        <translation>3.0 bar</translation>
    </message>
    <message>
        <source>4.0 bar</source>
        <translation>4.0 bar</translation>
    </message>
    <message>
        <source>仿真信号</source>
        <translation>Señal emulada</translation>
    </message>
    <message>
        <source>y=Ax+B</source>
        <translation>y=Ax+B</translation>
    </message>
    <message>
        <source>水温传感器</source>
        <translation>Sensor refrigerante</translation>
    </message>
    <message>
        <source>2K</source>
        <translation>2K</translation>
    </message>
    <message>
        <source>4.7K</source>
        <translation>4.7K</translation>
    </message>
    <message>
        <source>10K</source>
        <translation>10K</translation>
    </message>
    <message>
        <source>气温传感器</source>
        <translation>Sensor temp. gas</translation>
    </message>
    <message>
        <source>燃气报警探头连接</source>
        <translation>Sonda alarma gas</translation>
    </message>
    <message>
        <source>前置探头</source>
        <translation>Sonda delantera</translation>
    </message>
    <message>
        <source>后直探头</source>
        <translation>Sonda trasera</translation>
    </message>
    <message>
        <source>前置+后置</source>
        <translation>Delantera + trasera</translation>
    </message>
    <message>
        <source>开关类型</source>
        <translation>Tipo conmutador</translation>
    </message>
    <message>
        <source>类型1</source>
        <translation>Tipo 1</translation>
    </message>
    <message>
        <source>类型2</source>
        <translation>Tipo 2</translation>
    </message>
    <message>
        <source>电磁阀提前打开</source>
        <translation>Apertura anticip. válvula</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>喷嘴类型</source>
        <translation>Tipo de inyector</translation>
    </message>
    <message>
        <source>1 Ohm</source>
        <translation>1 Ohm</translation>
    </message>
    <message>
        <source>2 Ohm</source>
        <translation>2 Ohm</translation>
    </message>
    <message>
        <source>3 Ohm</source>
        <translation>3 Ohm</translation>
    </message>
    <message>
        <source>I-PLUS</source>
        <translation>I-PLUS</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>Matrix HD</source>
        <translation>Matrix HD</translation>
    </message>
    <message>
        <source>Matrix XS15</source>
        <translation>Matrix XS15</translation>
    </message>
    <message>
        <source>Matrix XS20</source>
        <translation>Matrix XS20</translation>
    </message>
    <message>
        <source>Matrix HD 544 2ohm</source>
        <translation>Matrix HD 544 2ohm</translation>
    </message>
    <message>
        <source>Matrix HS</source>
        <translation>Matrix HS</translation>
    </message>
    <message>
        <source>Valtek</source>
        <translation>Valtek</translation>
    </message>
    <message>
        <source>Valtek 30 3ohm</source>
        <translation>Valtek 30 3ohm</translation>
    </message>
    <message>
        <source>Valtek 30 2ohm</source>
        <translation>Valtek 30 2ohm</translation>
    </message>
    <message>
        <source>Valtek 34</source>
        <translation>Valtek 34</translation>
    </message>
    <message>
        <source>IG1 3ohm</source>
        <translation>IG1 3ohm</translation>
    </message>
    <message>
        <source>IG1 2ohm</source>
        <translation>IG1 2ohm</translation>
    </message>
    <message>
        <source>IG3 2ohm</source>
        <translation>IG3 2ohm</translation>
    </message>
    <message>
        <source>IG3 2.8ohm</source>
        <translation>IG3 2.8ohm</translation>
    </message>
    <message>
        <source>IG5 3ohm</source>
        <translation>IG5 3ohm</translation>
    </message>
    <message>
        <source>IG5 2ohm</source>
        <translation>IG5 2ohm</translation>
    </message>
    <message>
        <source>Keihin</source>
        <translation>Keihin</translation>
    </message>
    <message>
        <source>HANA 1.9ohm</source>
        <translation>HANA 1.9ohm</translation>
    </message>
    <message>
        <source>HANA 1.3ohm</source>
        <translation>HANA 1.3ohm</translation>
    </message>
    <message>
        <source>OMVL Fast</source>
        <translation>OMVL Fast</translation>
    </message>
    <message>
        <source>Dymco 1.7</source>
        <translation>Dymco 1.7</translation>
    </message>
    <message>
        <source>喷嘴驱动类型</source>
        <translation>Tipo mando inyector</translation>
    </message>
    <message>
        <source>极速</source>
        <translation>Ultrarrápido</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>喷阀加热</source>
        <translation>Calentar inyectores</translation>
    </message>
    <message>
        <source>禁止</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>气温小于-20°C</source>
        <translation>Temp. gas &lt; -20°C</translation>
    </message>
    <message>
        <source>气温小于-10°C</source>
        <translation>Temp. gas &lt; -10°C</translation>
    </message>
    <message>
        <source>气温小于0°C</source>
        <translation>Temp. gas &lt; 0°C</translation>
    </message>
    <message>
        <source>气温小于10°C</source>
        <translation>Temp. gas &lt; 10°C</translation>
    </message>
    <message>
        <source>气温小于20°C</source>
        <translation>Temp. gas &lt; 20°C</translation>
    </message>
    <message>
        <source>最小喷气脉宽(ms)</source>
        <translation>Pulso mín. gas (ms)</translation>
    </message>
    <message>
        <source>最大喷气脉宽(ms)</source>
        <translation>Pulso máx. gas (ms)</translation>
    </message>
    <message>
        <source>气量显示传感器</source>
        <translation>Sensor nivel gas</translation>
    </message>
    <message>
        <source>默认(5V)</source>
        <translation>Por defecto (5V)</translation>
    </message>
    <message>
        <source>90欧姆</source>
        <translation>90 ohm</translation>
    </message>
    <message>
        <source>非标准</source>
        <translation>No estándar</translation>
    </message>
    <message>
        <source>非标准反向</source>
        <translation>No estándar invertido</translation>
    </message>
    <message>
        <source>LEV1</source>
        <translation>LEV1</translation>
    </message>
    <message>
        <source>LEV2</source>
        <translation>LEV2</translation>
    </message>
    <message>
        <source>LEV3</source>
        <translation>LEV3</translation>
    </message>
    <message>
        <source>LEV4</source>
        <translation>LEV4</translation>
    </message>
    <message>
        <source>当前气量：</source>
        <translation>Nivel de gas:</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>I5</source>
        <translation>I5</translation>
    </message>
    <message>
        <source>I6</source>
        <translation>I6</translation>
    </message>
    <message>
        <source>I1</source>
        <translation>I1</translation>
    </message>
    <message>
        <source>I3</source>
        <translation>I3</translation>
    </message>
    <message>
        <source>修正(%)</source>
        <translation>Corrección (%)</translation>
    </message>
    <message>
        <source>I7</source>
        <translation>I7</translation>
    </message>
    <message>
        <source>I4</source>
        <translation>I4</translation>
    </message>
    <message>
        <source>Bank选择</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>I8</source>
        <translation>I8</translation>
    </message>
    <message>
        <source>I2</source>
        <translation>I2</translation>
    </message>
    <message>
        <source>喷阀设定</source>
        <translation>Ajustes inyectores</translation>
    </message>
    <message>
        <source> 最小油轨压力(V)</source>
        <translation> Presión mín. rail (V)</translation>
    </message>
    <message>
        <source>最大油轨压力(V)</source>
        <translation>Presión máx. rail (V)</translation>
    </message>
    <message>
        <source>断开氧传感器</source>
        <translation>Desconectar lambda</translation>
    </message>
    <message>
        <source>氧仿真使能</source>
        <translation>Emulación lambda</translation>
    </message>
    <message>
        <source>低频</source>
        <translation>Baja frecuencia</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>高频</source>
        <translation>Alta frecuencia</translation>
    </message>
    <message>
        <source>系数A</source>
        <translation>Coeficiente A</translation>
    </message>
    <message>
        <source>系数B</source>
        <translation>Coeficiente B</translation>
    </message>
    <message>
        <source>最大喷射脉宽(ms)</source>
        <translation>Pulso máx. inyección (ms)</translation>
    </message>
    <message>
        <source> 最小喷射脉宽(ms)</source>
        <translation> Pulso mín. inyección (ms)</translation>
    </message>
    <message>
        <source>额外喷射设定</source>
        <translation>Inyección extra</translation>
    </message>
    <message>
        <source>额外喷射过滤</source>
        <translation>Filtro inyección extra</translation>
    </message>
    <message>
        <source>额外喷射修正</source>
        <translation>Corrección inyección extra</translation>
    </message>
    <message>
        <source>额外喷射识别时间/ms</source>
        <translation>Detección iny. extra/ms</translation>
    </message>
    <message>
        <source>识别时间/ms</source>
        <translation>Tiempo detección/ms</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>使能</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>加速加浓</source>
        <translation>Enriquec. aceleración</translation>
    </message>
    <message>
        <source>热态气启动</source>
        <translation>Arranque en caliente a gas</translation>
    </message>
    <message>
        <source>加气自识别</source>
        <translation>Detección de repostaje</translation>
    </message>
    <message>
        <source>强制气启动</source>
        <translation>Arranque forzado a gas</translation>
    </message>
    <message>
        <source>补油功能</source>
        <translation>Aporte de gasolina</translation>
    </message>
    <message>
        <source>服务设定</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>燃气运行时间（h:m:s）</source>
        <translation>Tiempo a gas (h:m:s)</translation>
    </message>
    <message>
        <source>燃油运行时间（h:m:s）</source>
        <translation>Tiempo a gasolina (h:m:s)</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>服务设置</source>
        <translation>Ajustes de servicio</translation>
    </message>
    <message>
        <source>不设定</source>
        <translation>Sin ajustar</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>2000</source>
        <translation>2000</translation>
    </message>
    <message>
        <source>5000</source>
        <translation>5000</translation>
    </message>
    <message>
        <source>10000</source>
        <translation>10000</translation>
    </message>
    <message>
        <source>20000</source>
        <translation>20000</translation>
    </message>
    <message>
        <source>50000</source>
        <translation>50000</translation>
    </message>
    <message>
        <source>100000</source>
        <translation>100000</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>序列号写入</source>
        <translation>Escribir número de serie</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>短期修正 B1</source>
        <translation>Corr. corta B1</translation>
    </message>
    <message>
        <source>长期修正 B1</source>
        <translation>Corr. larga B1</translation>
    </message>
    <message>
        <source>短期修正 B2</source>
        <translation>Corr. corta B2</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>长期修正 B2</source>
        <translation>Corr. larga B2</translation>
    </message>
    <message>
        <source>OBD.MAP(bar)</source>
        <translation>OBD.MAP(bar)</translation>
    </message>
    <message>
        <source>OBD故障诊断</source>
        <translation>Diagnóstico OBD</translation>
    </message>
    <message>
        <source>CAN BUS1</source>
        <translation>CAN BUS1</translation>
    </message>
    <message>
        <source>CAN BUS2</source>
        <translation>CAN BUS2</translation>
    </message>
    <message>
        <source>K-Line</source>
        <translation>K-Line</translation>
    </message>
    <message>
        <source>自动清除故障</source>
        <translation>Borrar fallos autom.</translation>
    </message>
    <message>
        <source>故障自动清除</source>
        <translation>Borrado automático</translation>
    </message>
    <message>
        <source>强制清除</source>
        <translation>Borrado forzado</translation>
    </message>
    <message>
        <source>强制实时清除</source>
        <translation>Borrado forzado continuo</translation>
    </message>
    <message>
        <source>清除指令类型</source>
        <translation>Tipo orden borrado</translation>
    </message>
    <message>
        <source>类型3</source>
        <translation>Tipo 3</translation>
    </message>
    <message>
        <source>读取燃油故障</source>
        <translation>Leer fallos gasolina</translation>
    </message>
    <message>
        <source>数据流类型</source>
        <translation>Tipo flujo datos</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>氧传感器电压</source>
        <translation>Tensión lambda</translation>
    </message>
    <message>
        <source>氧传感器电流</source>
        <translation>Corriente lambda</translation>
    </message>
    <message>
        <source>转速</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>OBD自适应</source>
        <translation>Adaptación OBD</translation>
    </message>
    <message>
        <source>介入设置</source>
        <translation>Activación</translation>
    </message>
    <message>
        <source>上电介入</source>
        <translation>Al encender</translation>
    </message>
    <message>
        <source>OBD间隔时间（ms）</source>
        <translation>Intervalo OBD (ms)</translation>
    </message>
    <message>
        <source>修正下限（%）</source>
        <translation>Corrección mín. (%)</translation>
    </message>
    <message>
        <source>修正上限（%）</source>
        <translation>Corrección máx. (%)</translation>
    </message>
    <message>
        <source>OBD燃油系统诊断</source>
        <translation>Diagn. sistema combust. OBD</translation>
    </message>
    <message>
        <source>清除故障码1：P</source>
        <translation>Borrar código 1: P</translation>
    </message>
    <message>
        <source>OBD额外设定</source>
        <translation>Ajustes extra OBD</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>清除故障码2：P</source>
        <translation>Borrar código 2: P</translation>
    </message>
    <message>
        <source>故障码信息</source>
        <translation>Códigos de fallo</translation>
    </message>
    <message>
        <source>标定进度</source>
        <translation>Progreso calibración</translation>
    </message>
    <message>
        <source>全部喷嘴一起工作</source>
        <translation>Todos los inyectores juntos</translation>
    </message>
    <message>
        <source>加速标定</source>
        <translation>Calibración a RPM altas</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>太小</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>合适</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>太大</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>自动标定</source>
        <translation>Autocalibración</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>全段比例</source>
        <translation>Factor global</translation>
    </message>
    <message>
        <source>全段偏移(ms）</source>
        <translation>Desfase global (ms)</translation>
    </message>
    <message>
        <source>工作压力</source>
        <translation>Presión de trabajo</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>MAP表头修改</source>
        <translation>Editar ejes</translation>
    </message>
    <message>
        <source>燃气系统诊断</source>
        <translation>Diagnóstico sistema gas</translation>
    </message>
    <message>
        <source>启用燃气故障转油</source>
        <translation>A gasolina si hay fallo</translation>
    </message>
    <message>
        <source>故障锁定</source>
        <translation>Bloqueo por fallo</translation>
    </message>
    <message>
        <source>新建列</source>
        <translation>Nueva columna</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>加载</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>载入设定中</source>
        <translation>Cargando ajustes</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>输入格式错误</source>
        <translation>Formato de entrada incorrecto</translation>
    </message>
    <message>
        <source>车辆参数设置</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <source>转换设置</source>
        <translation>Conmutación</translation>
    </message>
    <message>
        <source>传感器和执行器设置</source>
        <translation>Sensores y actuadores</translation>
    </message>
    <message>
        <source>高级设置</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>OBD设置</source>
        <translation>OBD</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>诊断</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>示波器</source>
        <translation>Osciloscopio</translation>
    </message>
    <message>
        <source>脉宽比例</source>
        <translation>Factor de pulso</translation>
    </message>
    <message>
        <source>脉宽修正</source>
        <translation>Corr. de pulso</translation>
    </message>
    <message>
        <source>压力修正</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>气温修正</source>
        <translation>Temp. gas</translation>
    </message>
    <message>
        <source>水温修正</source>
        <translation>Temp. refriger.</translation>
    </message>
    <message>
        <source>油气比例</source>
        <translation>Gasolina/gas</translation>
    </message>
    <message>
        <source>缸外修正</source>
        <translation>Corr. exterior</translation>
    </message>
    <message>
        <source>轨压修正</source>
        <translation>Corr. presión rail</translation>
    </message>
    <message>
        <source>点火提前角(°CA)</source>
        <translation>Avance (°CA)</translation>
    </message>
    <message>
        <source>剩余脉宽(ms)</source>
        <translation>Pulso residual (ms)</translation>
    </message>
    <message>
        <source>轨压仿真</source>
        <translation>Emulación rail</translation>
    </message>
    <message>
        <source>剩余油量修正1(ms)</source>
        <translation>Gasolina residual 1 (ms)</translation>
    </message>
    <message>
        <source>剩余油量修正2(ms)</source>
        <translation>Gasolina residual 2 (ms)</translation>
    </message>
    <message>
        <source>负荷修正B1</source>
        <translation>Corr. carga B1</translation>
    </message>
    <message>
        <source>负荷修正B2</source>
        <translation>Corr. carga B2</translation>
    </message>
    <message>
        <source>缸内修正</source>
        <translation>Corr. interior</translation>
    </message>
    <message>
        <source>加浓系数：</source>
        <translation>Factor enriquec.:</translation>
    </message>
    <message>
        <source>减稀系数：</source>
        <translation>Factor empobrec.:</translation>
    </message>
    <message>
        <source>最小油轨压力(V)</source>
        <translation>Presión mín. rail (V)</translation>
    </message>
    <message>
        <source>轨压模拟</source>
        <translation>Emulación rail</translation>
    </message>
    <message>
        <source>轨压信号</source>
        <translation>Presión rail</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>俄语</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>有线</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>无线</source>
        <translation>Inalámbrico</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>调试</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>写入数据</source>
        <translation>Escribir en flash</translation>
    </message>
    <message>
        <source>连接类型</source>
        <translation>Tipo de conexión</translation>
    </message>
    <message>
        <source>连接控制</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>端口选择</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>无法保存语言设置，语言没有更改。</source>
        <translation>No se puede guardar el idioma; el idioma no ha cambiado.</translation>
    </message>
    <message>
        <source>单点火线圈</source>
        <translation>Bobina simple</translation>
    </message>
    <message>
        <source>双点火线圈</source>
        <translation>Bobina doble</translation>
    </message>
    <message>
        <source>转速传感器3</source>
        <translation>Sensor RPM 3</translation>
    </message>
    <message>
        <source>转速传感器4</source>
        <translation>Sensor RPM 4</translation>
    </message>
    <message>
        <source>喷油信号</source>
        <translation>Señal inyector gasolina</translation>
    </message>
    <message>
        <source>转速传感器5</source>
        <translation>Sensor RPM 5</translation>
    </message>
    <message>
        <source>转速传感器6</source>
        <translation>Sensor RPM 6</translation>
    </message>
    <message>
        <source>转速传感器8</source>
        <translation>Sensor RPM 8</translation>
    </message>
    <message>
        <source>曲轴</source>
        <translation>Cigüeñal</translation>
    </message>
    <message>
        <source>轨压传感器</source>
        <translation>Sensor presión rail</translation>
    </message>
    <message>
        <source>轨压传感器+仿真</source>
        <translation>Sensor rail + emulación</translation>
    </message>
    <message>
        <source>标准直喷</source>
        <translation>Inyección directa</translation>
    </message>
    <message>
        <source>增压直喷</source>
        <translation>Inyección directa turbo</translation>
    </message>
    <message>
        <source>增压</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>OBD</source>
        <translation>OBD</translation>
    </message>
    <message>
        <source>标准混喷</source>
        <translation>Inyección mixta</translation>
    </message>
    <message>
        <source>增压混喷</source>
        <translation>Inyección mixta turbo</translation>
    </message>
    <message>
        <source>脉宽[ms]</source>
        <translation>Ancho de pulso [ms]</translation>
    </message>
    <message>
        <source>比例[%]</source>
        <translation>Factor [%]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
比例[%]:%2</source>
        <translation>Ancho de pulso [ms]: %1
Factor [%]: %2</translation>
    </message>
    <message>
        <source>修正[ms]</source>
        <translation>Corrección [ms]</translation>
    </message>
    <message>
        <source>脉宽[ms]:%1
修正[ms]:%2</source>
        <translation>Ancho de pulso [ms]: %1
Corrección [ms]: %2</translation>
    </message>
    <message>
        <source>燃气压力[bar]</source>
        <translation>Presión gas [bar]</translation>
    </message>
    <message>
        <source>修正[%]</source>
        <translation>Corrección [%]</translation>
    </message>
    <message>
        <source>燃气压力[bar]:%1
修正[%]:%2</source>
        <translation>Presión gas [bar]: %1
Corrección [%]: %2</translation>
    </message>
    <message>
        <source>气温[℃]</source>
        <translation>Temp. gas [℃]</translation>
    </message>
    <message>
        <source>气温[℃]:%1
修正[%]:%2</source>
        <translation>Temp. gas [℃]: %1
Corrección [%]: %2</translation>
    </message>
    <message>
        <source>水温[℃]</source>
        <translation>Temp. refriger. [℃]</translation>
    </message>
    <message>
        <source>水温[℃]:%1
修正[%]:%2</source>
        <translation>Temp. refriger. [℃]: %1
Corrección [%]: %2</translation>
    </message>
    <message>
        <source>喷油脉宽</source>
        <translation>Pulso gasolina</translation>
    </message>
    <message>
        <source>喷气脉宽</source>
        <translation>Pulso gas</translation>
    </message>
    <message>
        <source>板温</source>
        <translation>Temp. ECU</translation>
    </message>
    <message>
        <source>水温</source>
        <translation>Refrigerante</translation>
    </message>
    <message>
        <source>气温</source>
        <translation>Temp. gas</translation>
    </message>
    <message>
        <source>真空</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Presión gas</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>运行时间</source>
        <translation>Tiempo de marcha</translation>
    </message>
    <message>
        <source>故障码</source>
        <translation>Código de fallo</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>（历史故障）</source>
        <translation> (memorizado)</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在处于怠速！</source>
        <translation>¡Compruebe que el motor está al ralentí!</translation>
    </message>
    <message>
        <source>请确定发动机负荷（歧管压力）是否合理！</source>
        <translation>¡Compruebe que la carga del motor (MAP) es razonable!</translation>
    </message>
    <message>
        <source>燃气压力低于最小压力！</source>
        <translation>¡La presión de gas está por debajo de la mínima!</translation>
    </message>
    <message>
        <source>燃气系统故障！</source>
        <translation>¡Fallo del sistema de gas!</translation>
    </message>
    <message>
        <source>水温低于60度!</source>
        <translation>¡Temperatura del refrigerante inferior a 60 °C!</translation>
    </message>
    <message>
        <source>请确定发动机转速是否在2500~3000RPM范围内！</source>
        <translation>¡Compruebe que el régimen del motor está entre 2500~3000 RPM!</translation>
    </message>
    <message>
        <source>请确定发动机转速稳定在2500~3000RPM，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>¡Compruebe que el régimen del motor es estable entre 2500~3000 RPM, que el refrigerante ha alcanzado 60 °C y que el aire acondicionado, los limpiaparabrisas y los faros están apagados!</translation>
    </message>
    <message>
        <source>请确定发动机工作于怠速状态，水温达到60度，并关闭空调、雨刮、大灯！</source>
        <translation>¡Compruebe que el motor está al ralentí, que el refrigerante ha alcanzado 60 °C y que el aire acondicionado, los limpiaparabrisas y los faros están apagados!</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>怠速自动标定完成，请根据发动机运行工况进行下一步的曲线标定和MAP标定！</source>
        <translation>Autocalibración en ralentí terminada. ¡Ahora calibre las curvas y los mapas según las condiciones de marcha del motor!</translation>
    </message>
    <message>
        <source>处理进度</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>sco files (*.sco)</source>
        <translation>Registros de osciloscopio (*.sco)</translation>
    </message>
    <message>
        <source>set files (*.set)</source>
        <translation>Archivos de ajustes (*.set)</translation>
    </message>
    <message>
        <source>确定恢复出厂设定吗？</source>
        <translation>¿Restaurar los ajustes de fábrica?</translation>
    </message>
    <message>
        <source>载入出厂设定中</source>
        <translation>Cargando ajustes de fábrica</translation>
    </message>
    <message>
        <source>更改喷射方式需要先将系统转为燃油，是否确认更改？</source>
        <translation>Para cambiar el modo de inyección, el sistema pasa primero a gasolina. ¿Cambiarlo?</translation>
    </message>
    <message>
        <source>更改燃料类型将重新加载默认设置，是否确认更改？</source>
        <translation>Cambiar el tipo de combustible vuelve a cargar los ajustes por defecto. ¿Cambiarlo?</translation>
    </message>
    <message>
        <source>使用该功能请勿断开发动机燃油泵！</source>
        <translation>¡No desconecte la bomba de gasolina mientras use esta función!</translation>
    </message>
    <message>
        <source>额外清除故障码设定</source>
        <translation>Códigos extra a borrar</translation>
    </message>
    <message>
        <source>清除速度</source>
        <translation>Velocidad de borrado</translation>
    </message>
    <message>
        <source>无法打开帮助文件夹：
%1</source>
        <translation>No se pudo abrir la carpeta de ayuda:
%1</translation>
    </message>
    <message>
        <source>连接中断，参数设定没有完全载入。请在连接恢复后重新载入参数设定。</source>
        <translation>Se ha perdido la conexión: los ajustes no se han cargado por completo. Vuelva a cargar los ajustes cuando se restablezca la conexión.</translation>
    </message>
    <message>
        <source>示波器记录没有保存：%1
%2</source>
        <translation>El registro del osciloscopio no se ha guardado: %1
%2</translation>
    </message>
    <message>
        <source>示波器记录没有加载：%1
%2</source>
        <translation>El registro del osciloscopio no se ha cargado: %1
%2</translation>
    </message>
    <message>
        <source>参数设定没有保存：%1
%2</source>
        <translation>Los ajustes no se han guardado: %1
%2</translation>
    </message>
    <message>
        <source>参数设定没有载入：%1
%2</source>
        <translation>Los ajustes no se han cargado: %1
%2</translation>
    </message>
    <message>
        <source>参数设定已载入，但有 %1 行格式不对，没有载入：%2</source>
        <translation>Los ajustes se han cargado, salvo las líneas con formato incorrecto (%1): %2</translation>
    </message>
</context>
<context>
    <name>MapChangeValue</name>
    <message>
        <source>Map值修改</source>
        <translation>Editar valores</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>绝对值</source>
        <translation>Valor absoluto</translation>
    </message>
    <message>
        <source>线性比例</source>
        <translation>Proporción lineal</translation>
    </message>
    <message>
        <source>百分比</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MapHeadChange</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>T.inj</source>
        <translation>T.inj</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ParamSetCodec</name>
    <message>
        <source>Base64 文本在填充符“=”之后还有字符。</source>
        <translation>El texto Base64 continúa después del relleno &quot;=&quot;.</translation>
    </message>
    <message>
        <source>Base64 文本有 %1 个填充符“=”，最多只能有 2 个。</source>
        <translation>El texto Base64 tiene %1 caracteres de relleno &quot;=&quot;; se admiten 2 como máximo.</translation>
    </message>
    <message>
        <source>Base64 文本的长度 %1 不是 4 的倍数（文件可能不完整）。</source>
        <translation>La longitud %1 del texto Base64 no es múltiplo de 4 (puede que el archivo esté incompleto).</translation>
    </message>
    <message>
        <source>最后一行没有行尾（文件可能不完整）。</source>
        <translation>La última línea no tiene fin de línea (puede que el archivo esté incompleto).</translation>
    </message>
</context>
<context>
    <name>ParamSetFiles</name>
    <message>
        <source>文件中没有参数设定。</source>
        <translation>El archivo no contiene ajustes.</translation>
    </message>
    <message>
        <source>文件中没有 %1 的值。</source>
        <translation>El archivo no contiene ningún valor de %1.</translation>
    </message>
    <message>
        <source>文件中没有可以载入的参数，有 %1 行格式不对。</source>
        <translation>El archivo no contiene ningún ajuste que se pueda cargar; líneas con formato incorrecto: %1.</translation>
    </message>
    <message>
        <source>文件中没有可以载入的参数。</source>
        <translation>El archivo no contiene ningún ajuste que se pueda cargar.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>数据加载中</source>
        <translation>Cargando datos</translation>
    </message>
    <message>
        <source>载入出厂设定中</source>
        <translation>Cargando ajustes de fábrica</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
</context>
<context>
    <name>S19Parser</name>
    <message>
        <source>%1 既不是 .s19 文件，也不是 .fw 文件。</source>
        <translation>%1 no es un archivo .s19 ni .fw.</translation>
    </message>
    <message>
        <source>无法写入工作文件 %1：%2</source>
        <translation>No se puede escribir el archivo de trabajo %1: %2</translation>
    </message>
    <message>
        <source>无法打开固件文件 %1：%2</source>
        <translation>No se puede abrir el archivo de firmware %1: %2</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 中没有要写入闪存的数据。</source>
        <translation>%1 no contiene nada que grabar.</translation>
    </message>
    <message>
        <source>%2 中地址 0x%1 处的数据是第二次给出；闪存的同一字节不能写入两次。</source>
        <translation>Los datos en 0x%1 de %2 se dan por segunda vez; la flash no admite un byte dos veces.</translation>
    </message>
    <message>
        <source>%2 中地址 0x%1 处的数据超出应用程序闪存（0x%3 至 0x%4）。</source>
        <translation>Los datos en 0x%1 de %2 están fuera de la flash de la aplicación (de 0x%3 a 0x%4).</translation>
    </message>
    <message>
        <source>%2 的第 %1 行不是 S 记录（“%3”）。</source>
        <translation>La línea %1 de %2 no es un registro S (&quot;%3&quot;).</translation>
    </message>
    <message>
        <source>%3 第 %2 行的 %1 记录</source>
        <translation>Registro %1 (línea %2) de %3</translation>
    </message>
    <message>
        <source>%1含有非十六进制字符。</source>
        <translation>%1 contiene caracteres no hexadecimales.</translation>
    </message>
    <message>
        <source>%1的字节数与其长度字段不符。</source>
        <translation>%1 no contiene tantos bytes como indica su contador.</translation>
    </message>
    <message>
        <source>%1的长度字段小于其地址和校验和所需的字节数。</source>
        <translation>%1 tiene un contador demasiado pequeño para su dirección y suma de control.</translation>
    </message>
    <message>
        <source>%1的校验和错误。</source>
        <translation>%1 tiene una suma de control errónea.</translation>
    </message>
    <message>
        <source>%1位于结束记录之后。</source>
        <translation>%1 va después del registro de fin.</translation>
    </message>
    <message>
        <source>%1计数 %2 条数据记录，但它前面有 %3 条。</source>
        <translation>%1 indica %2 registros de datos, pero antes hay %3.</translation>
    </message>
    <message>
        <source>无法读取固件文件 %1：%2</source>
        <translation>No se puede leer el archivo de firmware %1: %2</translation>
    </message>
    <message>
        <source>%1 既没有结束记录（S7、S8 或 S9），也不以计数记录（S5 或 S6）结尾，文件可能不完整。</source>
        <translation>%1 no tiene registro de fin (S7, S8 o S9) ni termina con un registro de recuento (S5 o S6); puede estar incompleto.</translation>
    </message>
    <message>
        <source>无法创建临时文件：%1</source>
        <translation>No se puede crear un archivo temporal: %1</translation>
    </message>
    <message>
        <source>%2 的第 %1 行在空行之后；空行只能在文件的末尾。</source>
        <translation>La línea %1 de %2 va después de una línea vacía; las líneas vacías solo pueden estar al final del archivo.</translation>
    </message>
    <message>
        <source>%2 的第 %1 行不是 Base64 文本。</source>
        <translation>La línea %1 de %2 no es Base64.</translation>
    </message>
    <message>
        <source>无法读回临时文件：%1</source>
        <translation>No se puede releer el archivo temporal: %1</translation>
    </message>
    <message>
        <source>%2 中的块头“%1”格式错误。</source>
        <translation>Cabecera de bloque &quot;%1&quot; incorrecta en %2.</translation>
    </message>
    <message>
        <source>%2 中块“%1”的数据行没有以十六进制给出它的 %3 个字节。</source>
        <translation>La línea de datos del bloque &quot;%1&quot; en %2 no contiene sus %3 bytes en hexadecimal.</translation>
    </message>
    <message>
        <source>分块大小 %1 不是正数。</source>
        <translation>El tamaño de bloque %1 no es positivo.</translation>
    </message>
    <message>
        <source>无法读取工作文件 %1：%2</source>
        <translation>No se puede leer el archivo de trabajo %1: %2</translation>
    </message>
    <message>
        <source>%2 中的块“%1”超过 %3 个字节。</source>
        <translation>El bloque &quot;%1&quot; en %2 tiene más de %3 bytes.</translation>
    </message>
</context>
<context>
    <name>ScopeRecordFile</name>
    <message>
        <source>文件中没有“变量名:采样值”形式的记录行。</source>
        <translation>El archivo no contiene ninguna línea de registro de la forma nombre:muestras.</translation>
    </message>
</context>
<context>
    <name>TabBarForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>固件升级</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>程序文件</source>
        <translation>Archivo de firmware</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>状态信息：</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>n.a.</source>
        <translation>n.a.</translation>
    </message>
    <message>
        <source>Firmware files (*.fw *.s19)</source>
        <translation>Archivos de firmware (*.fw *.s19)</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>请选择程序文件!</source>
        <translation>¡Elija un archivo de firmware!</translation>
    </message>
    <message>
        <source>下载成功</source>
        <translation>Carga correcta</translation>
    </message>
    <message>
        <source>正在下载程序，关闭将终止下载！</source>
        <translation>Se está cargando el firmware; ¡cerrar interrumpe la carga!</translation>
    </message>
</context>
<context>
    <name>fuelprocess</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>processDisplay</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>
